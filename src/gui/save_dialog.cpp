#include "gui/save_dialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>
#include <algorithm>

#include "gui/qt_text.h"

namespace quillon::gui {

QStringList NameFilters(std::string_view filter) {
  const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& text = parts[i];
    const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << (text.contains(QLatin1Char('(')) ? text : text + " (" + pattern + ")");
  }
  return filters;
}

namespace {

// Qt's own dialog opens narrow, its Size and Date columns cut off: it opens
// wide enough for a name, a size, a kind and a date, each column as wide as
// its contents or its heading, the name taking what is left.
void FitColumns(QFileDialog& box) {
  auto* tree = box.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!tree) return;
  const QFontMetrics fm = tree->fontMetrics();
  // Room for what each column shows, in this locale, and its padding.
  const QString sampleDate =
      QLocale().toString(QDateTime(QDate(2099, 12, 30), QTime(23, 59)), QLocale::ShortFormat);
  const int pad = 4 * fm.horizontalAdvance(QLatin1Char('0'));
  const int name = fm.horizontalAdvance(QStringLiteral("t1234567890s01q.dat")) + 2 * pad;
  const int size = fm.horizontalAdvance(QStringLiteral("1023.9 KiB")) + pad;
  const int kind = fm.horizontalAdvance(QStringLiteral("dat File")) + pad;
  const int date = fm.horizontalAdvance(sampleDate) + pad;
  QHeaderView* header = tree->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  const int widths[] = {0, size, kind, date};
  for (int section = 1; section < 4; ++section)
    header->resizeSection(section, std::max(widths[section], header->sectionSizeHint(section)));
  // The folder is read after the dialog opens: then each column takes at
  // least the room its entries need.
  if (auto* model = qobject_cast<QFileSystemModel*>(tree->model()))
    QObject::connect(model, &QFileSystemModel::directoryLoaded, tree, [tree, header] {
      for (int section = 1; section < 4; ++section) {
        const int before = header->sectionSize(section);
        tree->resizeColumnToContents(section);
        if (header->sectionSize(section) < before) header->resizeSection(section, before);
      }
    });
  // Room for the places beside the view, as wide as the columns.
  const int wanted = name + size + kind + date + 18 * fm.horizontalAdvance(QLatin1Char('0'));
  const QSize hint = box.sizeHint();
  box.resize(std::max(hint.width(), wanted), std::max(hint.height(), fm.lineSpacing() * 24));
}

}  // namespace

bool ShowQtSaveDialog(QWidget* owner, SaveDialog& dialog) {
  QFileDialog box(owner);
  box.setAcceptMode(QFileDialog::AcceptSave);
  box.setFileMode(QFileDialog::AnyFile);
  if (!dialog.InitDir.empty()) box.setDirectory(ToQt(dialog.InitDir));
  box.selectFile(ToQt(dialog.FileName));
  const QStringList filters = NameFilters(dialog.Filter);
  if (!filters.isEmpty()) {
    box.setNameFilters(filters);
    const qsizetype index = std::clamp<qsizetype>(dialog.FilterIndex - 1, 0, filters.size() - 1);
    box.selectNameFilter(filters[index]);
  }
  // Qt's save dialog only offers existing folders, which is the
  // folder-must-exist rule; overwriting asks unless the flag is missing.
  box.setOption(QFileDialog::DontConfirmOverwrite, !(dialog.Flags & kSaveFlagOverwritePrompt));
  FitColumns(box);
  if (box.exec() != QDialog::Accepted) return false;
  const QStringList chosen = box.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return false;
  dialog.FileName = FromQt(chosen.front());
  return true;
}

}  // namespace quillon::gui
