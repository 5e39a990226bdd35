// Hands the logic the control that has the keyboard focus (Form1::Focused),
// for the Edit commands, and leaves the standard edit keys (copy, cut, paste,
// select all) in the text controls to those commands, so that they follow
// the Edit menu's rules and enabled states.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

#include "controls/edit_target.h"
#include "window/form1.h"

class QKeyEvent;
class QWidget;

namespace quillon::gui {

class EditFocus : public QObject {
 public:
  // Follows the focus among the controls of `window`.
  EditFocus(Form1& form, QWidget* window);
  ~EditFocus() override;

  // `widget` stands for `target` while it has the focus. A read-only widget
  // gives a target whose text cannot be replaced.
  void Add(QWidget* widget, std::unique_ptr<EditTarget> target, bool readOnly);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnFocusChanged(QWidget* now);

  Form1& form_;
  QPointer<QWidget> window_;
  std::map<const QObject*, std::unique_ptr<EditTarget>> targets_;
};

// An edit target that can be read and selected but not changed.
class ReadOnlyTarget : public EditTarget {
 public:
  explicit ReadOnlyTarget(std::unique_ptr<EditTarget> inner) : inner_(std::move(inner)) {}
  std::string SelectedText() const override { return inner_->SelectedText(); }
  void ReplaceSelection(std::string_view) override {}
  int TextLength() const override { return inner_->TextLength(); }
  void Select(int start, int length) override { inner_->Select(start, length); }

 private:
  std::unique_ptr<EditTarget> inner_;
};

// Whether a key press is one of the standard edit keys the Edit menu owns.
bool IsEditMenuKey(const QKeyEvent* event);

}  // namespace quillon::gui
