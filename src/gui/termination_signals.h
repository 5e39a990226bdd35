// Closing the window when the session asks the program to end (SIGTERM,
// SIGHUP, SIGINT), so that the settings are written back and the preview
// files deleted as on any other close.
#pragma once

class QObject;

namespace quillon::gui {

// From now on a termination signal closes every window through the event
// loop. Call once, with an object that lives as long as the event loop.
void CloseWindowsOnTermination(QObject* owner);

}  // namespace quillon::gui
