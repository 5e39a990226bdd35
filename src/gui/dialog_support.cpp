#include "gui/dialog_support.h"

#include <QWidget>
#include <exception>
#include <string>

#include "gui/window_geometry.h"

namespace quillon::gui {

QMargins ExpectedFrame(const QWidget* owner) {
  return owner ? FrameMargins(owner->window()) : QMargins();
}

void PlaceControl(QWidget* widget, int left, int top, int width, int height,
                  const TwipsScale& scale) {
  widget->setGeometry(scale.ToPixels(left, top, width, height));
}

void RunHandler(Form1& form, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    try {
      form.Services.ShowMessage(std::string("Run-time error: ") + e.what(), {},
                                MessageIcon::Exclamation);
    } catch (...) {
    }
  }
}

}  // namespace quillon::gui
