// The main window: the controls of Form1 as Win32 controls, its four menus
// with their shortcuts, and the dispatch of every notification to the
// logic's handlers. The window holds no state of its own beyond what Win32
// needs: after each handler it shows the models again.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "win32/control_binding.h"
#include "win32/dispatcher.h"
#include "win32/main_controls.h"
#include "win32/menu_bar.h"
#include "win32/twips.h"
#include "window/form1.h"

namespace quillon::win32 {

class ChosenLineWatch;
class FindBarBinding;
class ToolTips;
class OutputBinding;
class Win32Services;

class MainWindow : public Dispatcher {
 public:
  // Creates the window (hidden) with its controls and menus.
  MainWindow(Form1& form, Win32Services& services);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Runs the start-up (Form_Load) and takes the place it gives the window;
  // before the window is shown.
  void Load();
  void Show(int how);

  bool Dispatch(const std::function<void()>& handler) override;
  bool Refreshing() const override { return refreshing_; }

  // What the message loop asks before it dispatches a message: the
  // shortcuts, the keys of the dialog (Tab, Enter, Escape) and the mouse
  // buttons the models hear of. True when the message was handled.
  bool PreTranslate(MSG& message);

  HWND Handle() const { return window_; }
  const MainControls& Controls() const { return controls_; }
  // The command id of a menu item (0 for none), for tests.
  int MenuId(const MenuItem& item) const;
  HMENU Menu() const { return menus_.Menu; }
  const TwipsScale& Scale() const { return scale_; }
  bool Unloaded() const { return unloaded_; }
  // The tool tip a control shows (empty for none).
  std::string ToolTipOf(HWND control) const;

  // The window procedure of the window's class.
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  bool OnDialogCommand(int id);
  void OnClose();
  void OnDpiChanged(int dpi, const RECT& suggested);

  void BindControls();
  void BindSettingsFrame();
  void BindEditTargets();
  void WireWindowEvents();
  void Add(Binding* binding);
  HWND RenewOutputBox();
  void Refresh();
  void PullSelections();
  void TrackFocus();
  void ReportError(const char* what);

  void ApplyPlace();
  void TakePlace();
  void OnGeometryChanged(bool resized);
  void RunLayoutRule();
  void ShowProgress(const ProgressPanel& panel);
  void Unload();

  Form1& form_;
  Win32Services& services_;
  HWND window_ = nullptr;
  TwipsScale scale_;
  HFONT font_ = nullptr;
  MainControls controls_;
  MenuBar menus_;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::map<HWND, Binding*> byControl_;
  OutputBinding* output_ = nullptr;
  FindBarBinding* findBar_ = nullptr;
  std::map<HWND, std::unique_ptr<EditTarget>> editTargets_;
  std::unique_ptr<ChosenLineWatch> chosenLine_;
  std::unique_ptr<ToolTips> tips_;

  bool refreshing_ = false;
  int running_ = 0;  // handlers running (a modal box may be open in one)
  bool layoutPending_ = false;
  bool applyingPlace_ = false;
  bool unloaded_ = false;
  bool closePending_ = false;            // asked to close while a handler ran
  WindowPlace applied_{-1, -1, -1, -1};  // the place last asked of the system
};

// Registers the window classes and loads the RichEdit control (once).
void RegisterMainWindowClass();

}  // namespace quillon::win32
