#include "gui/options_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/appearance.h"
#include "gui/dialog_support.h"
#include "gui/qt_text.h"
#include "gui/window_geometry.h"

namespace quillon::gui {
namespace {

constexpr int kBoxLeft = 1455;

}  // namespace

OptionsDialog::OptionsDialog(Form1& form, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags), form_(form), scale_(ScaleOf()) {
  setFont(ControlFont());
  RunHandler(form_, [this] { Form_Load(record_, form_); });
  setWindowTitle(ToQt(record_.Caption));
  AddLabel(record_.Label5, 120, 105, 1260, 465);
  AddBox("CalculatorPath", record_.CalculatorPath, 100);
  AddLabel(record_.Label3, 120, 480, 1260, 465);
  AddBox("TextEditorPath", record_.TextEditorPath, 500);
  AddLabel(record_.Label8, 135, 900, 1095, 255);
  AddBox("Author", record_.Author, 900)->setMaxLength(kAuthorMaxLength);
  AddLabel(record_.Label1, 135, 1300, 1095, 255);
  AddBox("RenderPath", record_.RenderPath, 1300);
  AddLabel(record_.Label2, 135, 1700, 855, 345);
  AddBox("DecimalSymbol", record_.DecimalSymbol, 1700, 495, 350);
  AddButtons();
  const QMargins frame = ExpectedFrame(owner);
  ApplyOuterPlace(this, record_.Place, frame, scale_);
  setFixedSize(size());
}

void OptionsDialog::AddLabel(const Label& model, int left, int top, int width, int height) {
  auto* label = new QLabel(ToQt(model.Caption), this);
  label->setToolTip(ToQt(model.ToolTipText));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceControl(label, left, top, width, height, scale_);
}

QLineEdit* OptionsDialog::AddBox(const char* name, TextBox& model, int top, int width, int height) {
  auto* box = new QLineEdit(ToQt(model.Text()), this);
  box->setObjectName(QString::fromLatin1(name));
  PlaceControl(box, kBoxLeft, top, width, height, scale_);
  connect(box, &QLineEdit::textChanged, this, [this, &model](const QString& text) {
    RunHandler(form_, [&model, text] { model.SetText(FromQt(text)); });
  });
  return box;
}

void OptionsDialog::AddButtons() {
  auto* ok = new QPushButton(ToQt(record_.cmdOK.Caption), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setDefault(true);
  PlaceControl(ok, 2160, 1900, 1095, 375, scale_);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  auto* cancel = new QPushButton(ToQt(record_.cmdCancel.Caption), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  PlaceControl(cancel, 3480, 1900, 1095, 375, scale_);
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void OptionsDialog::Ok() {
  RunHandler(form_, [this] { record_.cmdOK.Press(); });
  if (record_.Closed) accept();
}

void OptionsDialog::reject() {
  // Cancel, Esc and the close box all leave the settings as they were.
  if (!record_.Closed) RunHandler(form_, [this] { record_.cmdCancel.Press(); });
  QDialog::reject();
}

void RunOptionsDialog(Form1& form, QWidget* owner) {
  OptionsDialog dialog(form, owner);
  dialog.exec();
}

}  // namespace quillon::gui
