/*
 * Runs the viewer's main window: a 3D view, a problems panel, a status bar and menus around one
 * open file. Creating the window builds the children in WM_CREATE; Run then places it, loads the
 * file and starts the message loop with a polling timer. Reload is the central path: it reads the
 * model and hands its parts to the view, the panel, the status bar and the poller, whose timer
 * checks lead back to it. Menu items and shortcuts both arrive as WM_COMMAND, and a finding chosen
 * in the panel comes back as an index into the marks and findings of the last successful reading.
 */
#include "win32_viewer/viewer_window.h"

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#include <memory>
#include <new>
#include <ostream>
#include <vector>

#include "toolkit/atomic_file.h"
#include "toolkit/path_text.h"
#include "toolkit/windows_support.h"
#include "viewing/model_source.h"
#include "viewing/view_menu.h"
#include "viewing/viewer_settings.h"
#include "viewing/viewer_status.h"
#include "viewing/window_area.h"
#include "win32_viewer/file_poller.h"
#include "win32_viewer/gl_view.h"
#include "win32_viewer/problems_list.h"

namespace quillon::win32_viewer {

using namespace viewer;

namespace {

constexpr wchar_t kClass[] = L"QuillonViewWindow";
constexpr UINT_PTR kPollTimer = 1;
constexpr int kProblemsWidth = 400;  // at 96 dots per inch

// Menu commands.
enum Command : WORD {
  kOpen = 100,
  kReload,
  kQuit,
  kFit,
  kEdges,
  kBfc,
  kWireframe,
  kSmooth,
  kProblems,
  // Command turns an id back into an index by subtracting the group's first value, so 201 is index
  // 1 of kPresets. A group must stay within its 100 ids or it runs into the next one.
  kPresetFirst = 200,       // one for each of kPresets
  kLineWidthFirst = 300,    // one for each of kLineWidths
  kConditionalFirst = 400,  // one for each of kConditionalLineModes
  kRecentFirst = 500,       // one for each recent file
};

std::wstring MenuText(const std::string& text, const char* shortcut) {
  return WideText(shortcut && *shortcut ? text + "\t" + shortcut : text);
}

// A shortcut as the accelerator table takes it: "Ctrl+5", "8", "E".
ACCEL Accelerator(const char* shortcut, WORD command) {
  // The virtual-key codes of digits and capital letters equal their ASCII codes, so the first
  // character left is the key: "Ctrl+5" becomes FCONTROL with '5'. Named keys do not work here
  // ("Home" would give 'H'), which is why BuildMenus adds Home and F5 by hand. The shortcut must
  // not be null.
  std::string key = shortcut;
  BYTE flags = FVIRTKEY;
  if (key.rfind("Ctrl+", 0) == 0) flags |= FCONTROL, key = key.substr(5);
  return {flags, static_cast<WORD>(static_cast<unsigned char>(key[0])), command};
}

std::string FileNameOf(const std::string& path) { return NameOf(PathOf(path).filename()); }

// The native window keeps a raw pointer to this object from WM_NCCREATE on, so the object must
// stay at its address for as long as the window gets messages. The font and the accelerator table
// are freed by the destructor; the menu bar, once set, is destroyed with the window.
class Window {
 public:
  Window(std::string path, std::unique_ptr<ModelSource> source, const ViewRequest& request)
      : path_(std::move(path)), source_(std::move(source)), request_(request) {}
  ~Window() {
    if (font_) DeleteObject(font_);
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
  }

  bool Create();
  int Run();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT Handle(UINT message, WPARAM w, LPARAM l);
  void BuildMenus();
  void Layout() const;
  void Place();
  void Reload();
  void Open(const std::string& path);
  void ChooseFile();
  void FillRecentMenu();
  void ShowFinding(int index);
  // What could not be drawn stays in sight over what was read.
  void SetStatus(const std::string& text) const {
    SetWindowTextW(status_, WideText(drawFailure_.empty() ? text : drawFailure_).c_str());
  }
  void Command(WORD id);
  void CheckMenus() const;
  // Converts a length meant for 96 dots per inch: at 144, 400 becomes 600.
  int Scaled(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi_), 96); }
  void MakeFont();

  std::string path_;
  std::unique_ptr<ModelSource> source_;
  ViewRequest request_;
  HWND window_ = nullptr, status_ = nullptr;
  HMENU viewMenu_ = nullptr, recentMenu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  HFONT font_ = nullptr;
  UINT dpi_ = 96;
  GlView view_;
  ProblemsList problems_;
  bool problemsShown_ = true;
  FilePoller poller_;
  // Marks and findings come from the same reading and are indexed by the number the panel reports;
  // Reload replaces them together.
  std::vector<ldraw::Mark> marks_;
  ldraw::Diagnostics findings_;
  std::vector<std::string> recent_;
  // False until the current file has been read successfully once. Reload fits the view while it is
  // false and keeps the user's view afterwards.
  bool shown_ = false;
  std::string drawFailure_;
};

void Window::MakeFont() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // Nine points in pixels: 9 * 96 / 72 = 12 at 96 dots per inch. The negative sign asks for the
  // character height rather than the cell height.
  metrics.lfMessageFont.lfHeight = -MulDiv(9, static_cast<int>(dpi_), 72);
  if (font_) DeleteObject(font_);
  font_ = CreateFontIndirectW(&metrics.lfMessageFont);
}

bool Window::Create() {
  // A static local, so the class is registered a single time and later calls reuse the result.
  static const bool registered = [] {
    WNDCLASSW c = {};
    c.lpfnWndProc = Procedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    c.lpszClassName = kClass;
    return RegisterClassW(&c) != 0;
  }();
  if (!registered) return false;
  const std::wstring title = WideText(FileNameOf(path_) + " - quillon-view");
  window_ = CreateWindowExW(0, kClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                            CW_USEDEFAULT, CW_USEDEFAULT, kViewerWidth, kViewerHeight, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  return window_ != nullptr;
}

// WM_NCCREATE brings the object passed to CreateWindowExW. The handle is stored here because
// WM_CREATE, which uses window_, is handled before CreateWindowExW returns. Messages that come
// earlier still find no object and get the default handling.
LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->Handle(message, w, l) : DefWindowProcW(window, message, w, l);
}

void Window::Place() {
  // Inner places are the client area's; the frame is the window system's.
  auto areaAt = [](int x, int y) {
    // The work area leaves out the taskbar. A point on no monitor falls back to the primary one.
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint({x, y}, MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& r = info.rcWork;
    return Area{r.left, r.top, r.right - r.left, r.bottom - r.top};
  };
  const OpeningPlace opening = ViewerOpeningPlace(areaAt);
  RECT outer = {0, 0, opening.place.width, opening.place.height};
  // Grows the client size by borders, caption and menu bar (the TRUE). Left and top turn negative
  // in this, so the outer size has to be taken as differences.
  AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, TRUE, 0);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  if (opening.moved)
    SetWindowPos(window_, nullptr, opening.place.left, opening.place.top, width, height,
                 SWP_NOZORDER);
  else
    SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
}

void Window::BuildMenus() {
  HMENU bar = CreateMenu(), file = CreatePopupMenu();
  recentMenu_ = CreatePopupMenu();
  viewMenu_ = CreatePopupMenu();
  std::vector<ACCEL> keys;
  AppendMenuW(file, MF_STRING, kOpen, L"&Open...\tCtrl+O");
  AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recentMenu_), L"Open &Recent");
  AppendMenuW(file, MF_STRING, kReload, L"&Reload\tF5");
  AppendMenuW(file, MF_STRING, kQuit, L"&Quit\tCtrl+Q");
  keys.push_back({FVIRTKEY | FCONTROL, 'O', kOpen});
  keys.push_back({FVIRTKEY, VK_F5, kReload});
  keys.push_back({FVIRTKEY | FCONTROL, 'Q', kQuit});

  for (size_t i = 0; i < std::size(kPresets); ++i) {
    const WORD id = static_cast<WORD>(kPresetFirst + i);
    AppendMenuW(viewMenu_, MF_STRING, id, MenuText(kPresets[i].text, kPresets[i].shortcut).c_str());
    keys.push_back(Accelerator(kPresets[i].shortcut, id));
  }
  AppendMenuW(viewMenu_, MF_STRING, kFit, L"Fi&t\tHome");
  keys.push_back({FVIRTKEY, VK_HOME, kFit});
  AppendMenuW(viewMenu_, MF_SEPARATOR, 0, nullptr);
  const std::pair<WORD, const char*> toggles[] = {{kEdges, "&Edges\tE"},
                                                  {kBfc, "&BFC\tB"},
                                                  {kWireframe, "&Wireframe\tW"},
                                                  {kSmooth, "&Smooth Shading\tS"}};
  for (const auto& [id, text] : toggles) {
    AppendMenuW(viewMenu_, MF_STRING, id, WideText(text).c_str());
    // The shortcut is cut from the menu text after the tab, so "&Edges\tE" yields "E" and the
    // label and the key cannot drift apart.
    keys.push_back(
        Accelerator(std::string(text).substr(std::string(text).find('\t') + 1).c_str(), id));
  }
  HMENU widths = CreatePopupMenu();
  for (size_t i = 0; i < std::size(kLineWidths); ++i) {
    char text[16];
    // %g drops needless zeros: 1.5 reads "1.5 px" and 2 reads "2 px".
    std::snprintf(text, sizeof text, "%g px", static_cast<double>(kLineWidths[i]));
    AppendMenuW(widths, MF_STRING, kLineWidthFirst + i, WideText(text).c_str());
  }
  AppendMenuW(viewMenu_, MF_POPUP, reinterpret_cast<UINT_PTR>(widths), L"Line Wi&dth");
  AppendMenuW(viewMenu_, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(viewMenu_, MF_STRING, kProblems, L"&Problems\tP");
  keys.push_back({FVIRTKEY, 'P', kProblems});
  HMENU clines = CreatePopupMenu();
  for (size_t i = 0; i < std::size(kConditionalLineModes); ++i)
    AppendMenuW(clines, MF_STRING, kConditionalFirst + i,
                WideText(kConditionalLineModes[i].first).c_str());
  AppendMenuW(viewMenu_, MF_POPUP, reinterpret_cast<UINT_PTR>(clines), L"&Conditional Lines");

  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(viewMenu_), L"&View");
  SetMenu(window_, bar);
  accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
  FillRecentMenu();
  CheckMenus();
}

// MF_BYCOMMAND also searches submenus, so the View menu's handle reaches the line widths and
// conditional line modes too. A line width that equals none of kLineWidths leaves that whole
// submenu unchecked.
void Window::CheckMenus() const {
  const RenderOptions& o = view_.Options();
  auto check = [this](UINT id, bool on) {
    CheckMenuItem(viewMenu_, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
  };
  check(kEdges, o.edges);
  check(kBfc, o.bfc);
  check(kWireframe, o.wireframe);
  check(kSmooth, o.smooth);
  check(kProblems, problemsShown_);
  for (size_t i = 0; i < std::size(kLineWidths); ++i)
    check(static_cast<UINT>(kLineWidthFirst + i), o.lineWidth == kLineWidths[i]);
  for (size_t i = 0; i < std::size(kConditionalLineModes); ++i)
    check(static_cast<UINT>(kConditionalFirst + i),
          o.conditionalLines == kConditionalLineModes[i].second);
}

void Window::FillRecentMenu() {
  while (GetMenuItemCount(recentMenu_) > 0) DeleteMenu(recentMenu_, 0, MF_BYPOSITION);
  // The menu ids are offsets into this list, so the list and the menu items are rebuilt together;
  // otherwise a click could open another file than the one named.
  recent_ = RecentViewerFiles();
  for (size_t i = 0; i < recent_.size(); ++i)
    AppendMenuW(recentMenu_, MF_STRING, kRecentFirst + i, WideText(recent_[i]).c_str());
  if (recent_.empty()) AppendMenuW(recentMenu_, MF_STRING | MF_GRAYED, 0, L"(none)");
}

void Window::Layout() const {
  // The status bar moves itself to the bottom on WM_SIZE. It has to do so before its height is
  // measured and taken off the client area.
  SendMessageW(status_, WM_SIZE, 0, 0);
  RECT client, bar;
  GetClientRect(window_, &client);
  GetWindowRect(status_, &bar);
  const int width = client.right, height = std::max<int>(client.bottom - (bar.bottom - bar.top), 1);
  // The panel never takes more than half the window. At 96 dots per inch a client width of 1000
  // gives it 400 and the view 600; a width of 600 gives each 300.
  const int panel = problemsShown_ ? std::min(Scaled(kProblemsWidth), width / 2) : 0;
  MoveWindow(view_.Handle(), 0, 0, std::max(width - panel, 1), height, TRUE);
  if (problemsShown_) problems_.Place(width - panel, 0, panel, height, Scaled(22));
}

void Window::Reload() {
  // Taken before the read, so a file saved while the reading goes on carries a later time than the
  // one handed to the poller.
  const int64_t started = FilePoller::Now();
  std::string error;
  std::optional<ldraw::Model> model;
  try {
    model = source_->Read(path_, error);
  } catch (const std::bad_alloc&) {
    // The picture drawn before stays: it is still right for what it shows.
    SetStatus(OutOfMemoryStatus(path_));
    poller_.Watch({path_}, started);
    return;
  }
  if (!model) {
    // The file is gone or unreadable for now (perhaps being replaced):
    // keep the picture and watch for its return.
    SetStatus(path_ + ": " + error);
    poller_.Watch({path_}, started);
    return;
  }
  SetStatus(StatusLine(model->report));
  // All files that went into the model are watched, not just the one opened. After a failed read
  // there is no such list, and path_ alone is watched.
  poller_.Watch(model->filesRead, started);
  view_.SetModelScale(source_->ModelScale());
  view_.SetScene(std::move(model->scene), shown_ ? GlView::Framing::Follow : GlView::Framing::Fit);
  marks_ = std::move(model->marks);
  // Copied, not moved, since the next line still needs the report. Marks and findings are set
  // before Show because Show ends by calling ShowFinding(-1) and leaves rows whose indexes refer
  // to them.
  findings_ = model->report.diagnostics;
  problems_.Show(model->report.diagnostics, model->report.omitted);
  // Not reached when the read fails, so a newly opened file that cannot be read at first is still
  // fitted once it can.
  shown_ = true;
}

void Window::Open(const std::string& path) {
  path_ = path;
  SetWindowTextW(window_, WideText(FileNameOf(path_) + " - quillon-view").c_str());
  shown_ = false;  // fitted to the new file
  Reload();
  // A settings file that cannot take the list is no reason not to show the file.
  AddRecentViewerFile(path_);
  FillRecentMenu();
}

void Window::ChooseFile() {
  wchar_t chosen[32768] = L"";
  const std::wstring folder = PathOf(path_).parent_path().wstring();
  OPENFILENAMEW o = {};
  o.lStructSize = sizeof o;
  o.hwndOwner = window_;
  // Pairs of label and pattern separated by null characters. The list ends with two of them, the
  // second being the literal's own terminator.
  o.lpstrFilter = L"LDraw files (*.dat *.ldr *.mpd)\0*.dat;*.ldr;*.mpd\0All files (*)\0*\0";
  o.lpstrFile = chosen;
  o.nMaxFile = static_cast<DWORD>(std::size(chosen));
  o.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  o.lpstrTitle = L"Open";
  o.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // Cancelling the dialog returns zero and leaves the open file as it is.
  if (GetOpenFileNameW(&o)) Open(Utf8Text(chosen));
}

// An index of -1, from an emptied list or from the row counting omitted findings, shows an empty
// mark without zooming, which clears the former one.
void Window::ShowFinding(int index) {
  const bool known = index >= 0 && static_cast<size_t>(index) < marks_.size();
  view_.ShowMark(known ? marks_[index] : ldraw::Mark{}, known);
  // A finding about a line of Quillon's preview: Quillon selects that line
  // of its output box. A file that cannot be written only loses that.
  const std::string& preview = source_->PreviewFile();
  if (known && static_cast<size_t>(index) < findings_.size() && !preview.empty() &&
      findings_[index].file == preview && findings_[index].line > 0) {
    std::string error;
    WriteFileAtomically(ChosenLinePath(preview), std::to_string(findings_[index].line) + "\n",
                        error);
  }
}

void Window::Command(WORD id) {
  // A working copy: the cases that change an option break out to SetOptions and CheckMenus below,
  // while the others return before them.
  RenderOptions o = view_.Options();
  switch (id) {
    case kOpen: return ChooseFile();
    case kReload: return Reload();
    // Closing keeps the window's place.
    case kQuit: PostMessageW(window_, WM_CLOSE, 0, 0); return;
    case kFit: return view_.Fit();
    case kEdges: o.edges = !o.edges; break;
    case kBfc: o.bfc = !o.bfc; break;
    case kWireframe: o.wireframe = !o.wireframe; break;
    case kSmooth: o.smooth = !o.smooth; break;
    case kProblems:
      problemsShown_ = !problemsShown_;
      problems_.SetVisible(problemsShown_);
      Layout();
      CheckMenus();
      return;
    default:
      if (id >= kRecentFirst && id - kRecentFirst < static_cast<int>(recent_.size())) {
        // A copy, because Open replaces recent_ through FillRecentMenu and would leave a reference
        // into it dangling.
        const std::string path = recent_[id - kRecentFirst];
        return Open(path);
      }
      if (id >= kPresetFirst && id - kPresetFirst < static_cast<int>(std::size(kPresets)))
        return view_.SetView(kPresets[id - kPresetFirst].preset);
      if (id >= kLineWidthFirst && id - kLineWidthFirst < static_cast<int>(std::size(kLineWidths)))
        o.lineWidth = kLineWidths[id - kLineWidthFirst];
      else if (id >= kConditionalFirst &&
               id - kConditionalFirst < static_cast<int>(std::size(kConditionalLineModes)))
        o.conditionalLines = kConditionalLineModes[id - kConditionalFirst].second;
      else
        return;
  }
  view_.SetOptions(o);
  CheckMenus();
}

LRESULT Window::Handle(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_CREATE: {
      // Set before anything is sized: MakeFont and Layout both compute with it, and zero would
      // collapse their results.
      dpi_ = GetDpiForWindow(window_);
      if (dpi_ == 0) dpi_ = 96;
      MakeFont();
      status_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0,
                                0, 0, 0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
      SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
      std::string error;
      // A failure here does not stop the window from opening. The message is kept, and SetStatus
      // shows it in place of later status texts.
      if (!view_.Create(window_, request_.samples, error)) drawFailure_ = "Cannot draw: " + error;
      problems_.Create(window_, font_, [this](int index) { ShowFinding(index); });
      // The options go in before BuildMenus, whose closing CheckMenus reads them back from the
      // view to set the check marks.
      view_.SetOptions(request_.options);
      view_.ViewCamera().SetView(request_.view);
      BuildMenus();
      return 0;
    }
    case WM_SIZE: Layout(); return 0;
    case WM_COMMAND: Command(LOWORD(w)); return 0;
    case WM_NOTIFY: problems_.Notified(reinterpret_cast<const NMHDR*>(l)); return 0;
    case WM_INITMENUPOPUP:
      if (reinterpret_cast<HMENU>(w) == recentMenu_) FillRecentMenu();
      return 0;
    case WM_TIMER:
      if (w == kPollTimer && poller_.Look()) Reload();
      return 0;
    // Passes the keyboard on to the 3D view, so its keys work as soon as the window is activated.
    case WM_SETFOCUS: SetFocus(view_.Handle()); return 0;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(w);
      // The old font goes once the controls hold the new one.
      HFONT old = font_;
      // Cleared so that MakeFont does not delete the font the controls are still using.
      font_ = nullptr;
      MakeFont();
      SendMessageW(status_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
      problems_.SetFont(font_);
      if (old) DeleteObject(old);
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      // Windows suggests a rectangle fitting the new scale. The size change brings WM_SIZE, and
      // Layout then works with the new dpi_.
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_CLOSE: {
      // Kept for the next start; a settings file that cannot take it is no
      // reason to stay open.
      RECT frame, client;
      GetWindowRect(window_, &frame);
      GetClientRect(window_, &client);
      if (IsIconic(window_)) {
        // A minimised window is nowhere: its place is the one it had.
        WINDOWPLACEMENT placement = {};
        placement.length = sizeof placement;
        GetWindowPlacement(window_, &placement);
        frame = placement.rcNormalPosition;
        RECT borders = {0, 0, 0, 0};
        AdjustWindowRectEx(&borders, WS_OVERLAPPEDWINDOW, TRUE, 0);
        // An empty rectangle grown by the frame gives the frame's own size. With 16 by 59 pixels
        // of frame, an outer 816 by 659 leaves a client area of 800 by 600.
        client = {0, 0, (frame.right - frame.left) - (borders.right - borders.left),
                  (frame.bottom - frame.top) - (borders.bottom - borders.top)};
      }
      // The outer corner goes with the client size, the same mixture Place applies when it opens
      // the window; storing the outer size would make the window grow at each start.
      StoreViewerPlace({frame.left, frame.top, client.right, client.bottom});
      DestroyWindow(window_);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window_, message, w, l);
}

// The window is placed before it is shown, so it does not jump. The timer starts after the first
// Reload, when the poller has been told what to watch.
int Window::Run() {
  Place();
  ShowWindow(window_, SW_SHOWNORMAL);
  Reload();
  SetTimer(window_, kPollTimer, FilePoller::kIntervalMs, nullptr);
  MSG message;
  // Zero means WM_QUIT, posted on WM_DESTROY, and -1 an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Shortcuts are taken before dispatch, whichever child has the focus, and go to the main
    // window as WM_COMMAND. A key in the table, such as Home, therefore does not reach the 3D view
    // as a key press.
    if (TranslateAcceleratorW(window_, accelerators_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return kExitClean;
}

}  // namespace

int RunViewerWindow(const ViewRequest& request, std::ostream& err) {
  std::string error;
  // Checked before any window exists, so a wrong path is reported on the error stream with its own
  // exit code. Later read failures appear in the status bar instead.
  if (!ldraw::CanReadFile(request.file, error)) {
    err << "quillon-view: " << request.file << ": " << error << '\n';
    return kExitNoFile;
  }
  // Registers the list view and status bar classes, without which creating those children in
  // WM_CREATE can fail.
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  Window window(request.file, MakeModelSource(request.library, request.maxFaces), request);
  if (!window.Create()) {
    err << "quillon-view: no window could be opened\n";
    return kExitFindings;
  }
  return window.Run();
}

}  // namespace quillon::win32_viewer
