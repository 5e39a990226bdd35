// The save-file dialog of the logic (filter "text|pattern|...", flags as
// the dialog knows them) shown as Qt's file dialog.
#pragma once

#include <QStringList>
#include <string_view>

#include "toolkit/platform_services.h"

class QWidget;

namespace quillon::gui {

// "DAT Files (*.dat)|*.dat|All files (*.*)|*.*" as Qt's name filters
// {"DAT Files (*.dat)", "All files (*.*)"}. A text whose pattern is not
// named in it gets the pattern added, so Qt filters by it.
QStringList NameFilters(std::string_view filter);

// Shows the dialog modally over `owner`. On accept FileName becomes the
// full path chosen (true); a cancel leaves the dialog as it was (false).
bool ShowQtSaveDialog(QWidget* owner, SaveDialog& dialog);

}  // namespace quillon::gui
