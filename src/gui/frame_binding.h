// A frame of the main window: caption, tool tip, visibility and place.
#pragma once

#include <QPointer>

#include "gui/control_binding.h"
#include "gui/twips.h"
#include "shell/form1.h"

class QLineEdit;
class QPlainTextEdit;

namespace quillon::gui {

class FrameWidget;

class FrameBinding : public Binding {
 public:
  FrameBinding(Dispatcher& dispatcher, FrameWidget* widget, const Frame& model,
               const TwipsScale& scale);
  void Refresh() override;

 private:
  QPointer<FrameWidget> widget_;
  const Frame& model_;
  const TwipsScale& scale_;
};

// A read-only text shown as it is, its line ends as Qt's (the notes).
class ShownTextBinding : public Binding {
 public:
  ShownTextBinding(Dispatcher& dispatcher, QPlainTextEdit* widget, const TextBox& model);
  void Refresh() override;

 private:
  QPointer<QPlainTextEdit> widget_;
  const TextBox& model_;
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
