#include "gui/save_dialog.h"

#include <QFileDialog>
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
  if (box.exec() != QDialog::Accepted) return false;
  const QStringList chosen = box.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return false;
  dialog.FileName = FromQt(chosen.front());
  return true;
}

}  // namespace quillon::gui
