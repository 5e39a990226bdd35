#include "gui/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

#include "gui/dispatcher.h"
#include "gui/qt_text.h"
#include "gui/save_dialog.h"
#include "gui/twips.h"
#include "toolkit/run_time_error.h"

namespace quillon::gui {
namespace {

constexpr const char* kProgramTitle = "Quillon";

// The clipboard holds lines ended by LF, as everywhere on this platform; the
// logic's texts end them with CR LF.
std::string WithCrLf(const QString& text) {
  const std::string lines = FromQt(text);
  std::string out;
  out.reserve(lines.size() + lines.size() / 32);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == '\n' && (i == 0 || lines[i - 1] != '\r')) out += '\r';
    out += lines[i];
  }
  return out;
}

}  // namespace

QString BoxTitle(std::string_view title) {
  return title.empty() ? QString::fromLatin1(kProgramTitle) : ToQt(title);
}

void QtServices::RunWhenIdle(std::function<void()> task) {
  QWidget* owner = owner_.data();
  if (!owner) return task();
  // While another handler runs (a modal box), the task waits a moment more.
  constexpr int kRetryMs = 50;
  QTimer::singleShot(0, owner, [this, owner, task = std::move(task)] {
    auto* dispatcher = dynamic_cast<Dispatcher*>(owner);
    if (!dispatcher) return task();
    if (!dispatcher->Dispatch(task))
      QTimer::singleShot(kRetryMs, owner, [this, task] { RunWhenIdle(task); });
  });
}

QWidget* QtServices::BoxParent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return owner_.data();
}

void QtServices::ShowMessage(std::string_view text, std::string_view title, MessageIcon icon) {
  if (hooks_.message) {
    hooks_.message(std::string(text), std::string(title));
    return;
  }
  QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  BoxTitle(title), ToQtLines(text), QMessageBox::Ok, BoxParent());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

int QtServices::AskYesNo(std::string_view text, std::string_view title) {
  if (hooks_.question) return hooks_.question(std::string(text), std::string(title));
  QMessageBox box(QMessageBox::NoIcon, BoxTitle(title), ToQtLines(text),
                  QMessageBox::Yes | QMessageBox::No, BoxParent());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

std::optional<std::string> QtServices::AskText(std::string_view text, std::string_view title) {
  if (hooks_.textQuestion) return hooks_.textQuestion(std::string(text), std::string(title));
  bool confirmed = false;
  const QString answer = QInputDialog::getText(BoxParent(), BoxTitle(title), ToQtLines(text),
                                               QLineEdit::Normal, {}, &confirmed);
  if (!confirmed) return std::nullopt;
  return FromQt(answer);
}

int QtServices::AskSaveDiscardCancel(std::string_view text, std::string_view title) {
  if (hooks_.question) return hooks_.question(std::string(text), std::string(title));
  QMessageBox box(QMessageBox::Warning, BoxTitle(title), ToQtLines(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, BoxParent());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save: return kAnswerYes;
    case QMessageBox::Discard: return kAnswerNo;
    default: return kAnswerCancel;
  }
}

bool QtServices::ShowSaveDialog(SaveDialog& dialog) {
  if (hooks_.saveDialog) {
    const std::optional<std::string> path = hooks_.saveDialog(dialog);
    if (path) dialog.FileName = *path;
    return path.has_value();
  }
  return ShowQtSaveDialog(BoxParent(), dialog);
}

void QtServices::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtServices::SetClipboardText(std::string_view text) {
  QGuiApplication::clipboard()->setText(ToQtLines(text));
}

std::string QtServices::ClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText())
    throw RunTimeError("Can't paste: there is no text on the clipboard");
  return WithCrLf(data->text());
}

ScreenSize QtServices::Screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const TwipsScale scale = ScaleOf(screen);
  const QSize size = screen->availableSize();
  return {scale.ToTwipsX(size.width()), scale.ToTwipsY(size.height())};
}

std::string QtServices::PreviewFolder() {
  return previewFolder_ ? *previewFolder_ : SystemServices::PreviewFolder();
}

}  // namespace quillon::gui
