// Bindings between the models of the controls and their widgets. Each
// forwards the widget's user events to its model through the dispatcher and
// shows the model's state in the widget on Refresh, without sending those
// updates back.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "controls/controls.h"
#include "gui/dispatcher.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace quillon::gui {

// A selection as the models keep it: start and length in bytes.
struct Selection {
  int start = 0, length = 0;
  bool operator==(const Selection&) const = default;
};

class Binding : public QObject {
 public:
  explicit Binding(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}
  // Shows the model's state in the widget.
  virtual void Refresh() = 0;
  // Takes what only the widget knows (the selection) into the model, before
  // a handler runs.
  virtual void Pull() {}

 protected:
  bool Dispatch(const std::function<void()>& handler) { return dispatcher_.Dispatch(handler); }
  Dispatcher& dispatcher_;
};

class LabelBinding : public Binding {
 public:
  LabelBinding(Dispatcher& dispatcher, QLabel* widget, const Label& model);
  void Refresh() override;

 private:
  QPointer<QLabel> widget_;
  const Label& model_;
};

// A button: its clicks reach the model's Click, every mouse button released
// over it the model's MouseUp.
class ButtonBinding : public Binding {
 public:
  ButtonBinding(Dispatcher& dispatcher, QPushButton* widget, Button& model);
  void Refresh() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QPushButton> widget_;
  Button& model_;
};

class ListBinding : public Binding {
 public:
  ListBinding(Dispatcher& dispatcher, QComboBox* widget, DropDownList& model);
  void Refresh() override;

 private:
  QPointer<QComboBox> widget_;
  DropDownList& model_;
};

class EditableListBinding : public Binding {
 public:
  EditableListBinding(Dispatcher& dispatcher, QComboBox* widget, EditableCombo& model);
  void Refresh() override;

 private:
  QPointer<QComboBox> widget_;
  EditableCombo& model_;
};

class ScrollBinding : public Binding {
 public:
  ScrollBinding(Dispatcher& dispatcher, QScrollBar* widget, ScrollBar& model);
  void Refresh() override;

 private:
  QPointer<QScrollBar> widget_;
  ScrollBar& model_;
};

// A text box: typing sets the model's text; entering and leaving the box
// raise its focus events (not when only the window's activation changes, as
// when a message box opens).
class TextBinding : public Binding {
 public:
  TextBinding(Dispatcher& dispatcher, QLineEdit* widget, TextBox& model);
  void Refresh() override;
  void Pull() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnFocus(bool in, Qt::FocusReason reason);
  void ShowSelection();
  Selection ModelSelection() const { return {model_.SelStart, model_.SelLength}; }

  QPointer<QLineEdit> widget_;
  TextBox& model_;
  Selection known_;  // the selection the widget and the model agree on
};

class MenuBinding : public Binding {
 public:
  MenuBinding(Dispatcher& dispatcher, QAction* action, MenuItem& model, bool checkable);
  void Refresh() override;

 private:
  QPointer<QAction> action_;
  MenuItem& model_;
};

// Opens the list of `list` as wide as its longest entry (never narrower than
// the box).
void FitListToEntries(QComboBox* list);

// Whether a focus change is a move between controls, and not the window
// losing or regaining activation (a modal box, a menu, another program).
bool MovesBetweenControls(Qt::FocusReason reason);

}  // namespace quillon::gui
