// A frame of the main window: caption, tool tip, visibility and place.
#pragma once

#include <QPointer>

#include "gui/control_binding.h"
#include "gui/twips.h"
#include "window/form1.h"

class QLineEdit;
class QPlainTextEdit;

namespace quillon::gui {

class FrameWidget;

// A frame: its clicks and double-clicks on itself reach the model's.
class FrameBinding : public Binding {
 public:
  FrameBinding(Dispatcher& dispatcher, FrameWidget* widget, Frame& model, const TwipsScale& scale);
  void Refresh() override;

 private:
  QPointer<FrameWidget> widget_;
  Frame& model_;
  const TwipsScale& scale_;
};

// A read-only text shown as it is, its line ends as Qt's (the notes); a left
// click in it reaches the model's Click.
class ShownTextBinding : public Binding {
 public:
  ShownTextBinding(Dispatcher& dispatcher, QPlainTextEdit* widget, TextBox& model);
  void Refresh() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QPlainTextEdit> widget_;
  TextBox& model_;
};

// A box of the settings frame: shows the working copy of a setting and takes
// no input (it stays disabled, as designed).
class ShownBoxBinding : public Binding {
 public:
  ShownBoxBinding(Dispatcher& dispatcher, QLineEdit* widget, const TextBox& model);
  void Refresh() override;

 private:
  QPointer<QLineEdit> widget_;
  const TextBox& model_;
};

}  // namespace quillon::gui
