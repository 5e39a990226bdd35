// Bindings between the models of the controls and their Win32 controls. Each
// takes its control's notifications (WM_COMMAND, WM_VSCROLL, WM_NOTIFY, which
// the main window hands it) to its model through the dispatcher, and shows
// the model's state in the control on Refresh, without sending those updates
// back.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "controls/controls.h"
#include "win32/dispatcher.h"

namespace quillon::win32 {

class Binding {
 public:
  Binding(Dispatcher& dispatcher, HWND control) : dispatcher_(dispatcher), control_(control) {}
  virtual ~Binding() = default;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  HWND Control() const { return control_; }
  // Shows the model's state in the control.
  virtual void Refresh() = 0;
  // Takes what only the control knows (the selection) into the model, before
  // a handler runs.
  virtual void Pull() {}
  // The control's notifications: a WM_COMMAND code, a WM_VSCROLL request
  // (with the thumb's position for the thumb's own), a WM_NOTIFY header
  // (its result).
  virtual void Command(int /*code*/) {}
  virtual void Scroll(int /*request*/, int /*position*/) {}
  virtual LRESULT Notify(const NMHDR& /*header*/) { return 0; }
  // The model's tool tip text, when it has one.
  virtual const std::string* ToolTip() const { return nullptr; }

 protected:
  bool Dispatch(const std::function<void()>& handler) { return dispatcher_.Dispatch(handler); }
  Dispatcher& dispatcher_;
  HWND control_;
};

// The control's text, UTF-8.
std::string ControlText(HWND control);
// Sets the control's text when it differs (no notification comes of it
// while the dispatcher refreshes).
void ShowControlText(HWND control, const std::string& text);
void ShowEnabled(HWND control, bool enabled);
// Whether the control itself is shown (its window may still be hidden).
inline bool Shown(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

class LabelBinding : public Binding {
 public:
  const std::string* ToolTip() const override { return &model_.ToolTipText; }
  LabelBinding(Dispatcher& dispatcher, HWND control, const Label& model)
      : Binding(dispatcher, control), model_(model) {}
  void Refresh() override;

 private:
  const Label& model_;
};

// A button: its clicks reach the model's Click. (The MouseUp of other
// buttons comes from the window, which sees them first.)
class ButtonBinding : public Binding {
 public:
  const std::string* ToolTip() const override { return &model_.ToolTipText; }
  ButtonBinding(Dispatcher& dispatcher, HWND control, Button& model)
      : Binding(dispatcher, control), model_(model) {}
  void Refresh() override;
  void Command(int code) override;
  Button& Model() { return model_; }

 private:
  Button& model_;
};

// A drop-down list: choosing an entry (also the one shown) runs Select.
class ListBinding : public Binding {
 public:
  const std::string* ToolTip() const override { return &model_.ToolTipText; }
  ListBinding(Dispatcher& dispatcher, HWND control, DropDownList& model);
  void Refresh() override;
  void Command(int code) override;

 private:
  DropDownList& model_;
};

class EditableListBinding : public Binding {
 public:
  const std::string* ToolTip() const override { return &model_.ToolTipText; }
  EditableListBinding(Dispatcher& dispatcher, HWND control, EditableCombo& model);
  void Refresh() override;
  void Command(int code) override;

 private:
  EditableCombo& model_;
};

// A vertical scroll bar; the up arrow lowers the value, as in the models.
class ScrollBinding : public Binding {
 public:
  ScrollBinding(Dispatcher& dispatcher, HWND control, ScrollBar& model);
  void Refresh() override;
  void Scroll(int request, int position) override;

 private:
  ScrollBar& model_;
};

// A text box: typing sets the model's text; entering and leaving the box
// raise its focus events (not when only the window's activation changes, as
// when a message box opens or another program is switched to).
class TextBinding : public Binding {
 public:
  const std::string* ToolTip() const override { return &model_.ToolTipText; }
  TextBinding(Dispatcher& dispatcher, HWND control, TextBox& model);
  void Refresh() override;
  void Pull() override;
  void Command(int code) override;

 private:
  void ShowSelection();
  std::pair<int, int> ModelSelection() const { return {model_.SelStart, model_.SelLength}; }

  TextBox& model_;
  std::pair<int, int> known_;    // the selection the control and the model agree on
  bool leftWithWindow_ = false;  // the focus went when the window was left
};

// A box that only shows a model's text (the settings, the notes); a click
// reaches the model's Click.
class ShownTextBinding : public Binding {
 public:
  const std::string* ToolTip() const override { return &model_.ToolTipText; }
  ShownTextBinding(Dispatcher& dispatcher, HWND control, TextBox& model)
      : Binding(dispatcher, control), model_(model) {}
  void Refresh() override { ShowControlText(control_, model_.Text()); }
  void Command(int code) override;

 private:
  TextBox& model_;
};

}  // namespace quillon::win32
