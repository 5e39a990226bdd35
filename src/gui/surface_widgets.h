// Widgets of the main window's own: its surface and frames, which report
// clicks and double-clicks on themselves (not on the controls they hold), and
// the small arrow bars beside the number boxes.
#pragma once

#include <QGroupBox>
#include <QScrollBar>
#include <QWidget>
#include <functional>

namespace quillon::gui {

// The main window's free surface.
class Surface : public QWidget {
 public:
  explicit Surface(QWidget* parent = nullptr) : QWidget(parent) {}
  std::function<void()> onDoubleClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A frame with a caption. Disabled controls in it pass their clicks to it,
// as they do on the surface.
class FrameWidget : public QGroupBox {
 public:
  explicit FrameWidget(QWidget* parent = nullptr);
  std::function<void()> onClick;
  std::function<void()> onDoubleClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A vertical scroll bar whose auto-repeat can be stopped: a handler's
// message box takes the mouse release the bar waits for.
class ArrowBar : public QScrollBar {
  Q_OBJECT  // findChildren<ArrowBar*> tells it from other scroll bars by its meta-object

      public :
      // Takes the focus, so that its arrows also answer the keyboard.
      explicit ArrowBar(QWidget* parent = nullptr)
      : QScrollBar(Qt::Vertical, parent) {
    setFocusPolicy(Qt::WheelFocus);
  }
  void StopRepeat();
};

}  // namespace quillon::gui
