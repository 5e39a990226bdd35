// The window's own commands: option marks, frames, the Edit menu.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <chrono>
#include <csignal>

#include "gui/surface_widgets.h"
#include "gui/termination_signals.h"
#include "settings/ini_file.h"
#include "toolkit/termination.h"
#include "window_fixture.h"

namespace quillon::gui::testing {
namespace {

using WindowCommandsTest = WindowTest;

// The cast and the search go by Qt's class information, so an ordinary QScrollBar, like the one of
// the output box, is not counted among the arrow bars.
TEST_F(WindowCommandsTest, OnlyTheArrowBarsAreArrowBars) {
  EXPECT_EQ(qobject_cast<ArrowBar*>(c().RichTextBox->verticalScrollBar()), nullptr);
  const QList<ArrowBar*> bars = window->findChildren<ArrowBar*>();
  EXPECT_EQ(bars.size(), 6);
  EXPECT_TRUE(bars.contains(static_cast<ArrowBar*>(c().Render_Vscroll)));
}

// The pair differs from radio buttons: choosing one clears the other, but triggering the marked
// one again leaves both off.
TEST_F(WindowCommandsTest, OptionMarksToggleAndTheReducePairIsExclusive) {
  QAction* rlz = window->Action(form.mnuRLZ);
  rlz->trigger();
  EXPECT_TRUE(form.mnuRLZ.Checked);
  EXPECT_TRUE(rlz->isChecked());
  rlz->trigger();
  EXPECT_FALSE(rlz->isChecked());

  QAction* autoReduce = window->Action(form.OptionsMenuAutoReduce);
  QAction* noReduce = window->Action(form.OptionsMenuNoReduce);
  noReduce->trigger();
  autoReduce->trigger();
  EXPECT_TRUE(autoReduce->isChecked());
  EXPECT_FALSE(noReduce->isChecked());
  autoReduce->trigger();
  EXPECT_FALSE(autoReduce->isChecked());
  EXPECT_FALSE(noReduce->isChecked());
}

TEST_F(WindowCommandsTest, WordWrapWrapsTheOutputAtItsEdge) {
  EXPECT_FALSE(c().RichTextBox->Wraps());
  // The key goes to the window and arrives as the menu's shortcut. Mark and widget are both
  // checked, since the wrapping has to follow the mark.
  QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(form.mnuWordWrap.Checked);
  EXPECT_TRUE(c().RichTextBox->Wraps());
}

TEST_F(WindowCommandsTest, NotesHideOnAClickAndReturnFromTheHelpMenu) {
  // In a scrolling text box the viewport is the widget that receives the mouse, so clicks are sent
  // there and not to the box.
  QTest::mouseClick(c().NotesRichTextBox->viewport(), Qt::LeftButton);
  EXPECT_FALSE(c().NotesFrame->isVisible());
  window->Action(form.mnuNotes)->trigger();
  EXPECT_TRUE(c().NotesFrame->isVisible());
}

TEST_F(WindowCommandsTest, EveryMouseButtonReleasedOverRenderReachesTheModel) {
  c().OkButton->click();  // Render takes clicks once there is a text
  ASSERT_TRUE(c().RenderButton->isEnabled());
  std::vector<int> released;
  int clicks = 0;
  // Both handlers are replaced before a button goes down, so no real render starts. The releases
  // are noted in order, and of the three buttons only the left one may count as a click as well.
  form.RenderButton.MouseUp = [&](int button) { released.push_back(button); };
  form.RenderButton.Click = [&] { ++clicks; };
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton})
    QTest::mouseClick(c().RenderButton, button);
  EXPECT_EQ(released, (std::vector<int>{kMouseRight, kMouseMiddle, kMouseLeft}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowCommandsTest, DoubleClickingTheSurfaceShowsAndHidesTheSettingsFrame) {
  const TwipsScale& scale = window->Scale();
  const int frame = window->frameGeometry().width() - window->width();
  // The settings frame stands 4725 twips from the left, beyond the opening width of 4700, so the
  // window is widened first. As resize leaves out the window's frame, that width is taken off.
  window->resize(scale.ToPixelsX(8800) - frame, window->height());
  EXPECT_TRUE(Eventually([&] { return window->frameGeometry().width() == scale.ToPixelsX(8800); }));
  // Right of the notes frame, below the settings frame's place: free surface.
  const QPoint free(scale.ToPixelsX(4620), scale.ToPixelsY(1700));
  // Makes sure no control covers the point. If the layout put one there, the double-click below
  // would be one that a user could not make.
  ASSERT_EQ(c().surface->childAt(free), nullptr);
  QTest::mouseDClick(c().surface, Qt::LeftButton, {}, free);
  EXPECT_TRUE(form.SettingsFrame.Visible);
  ASSERT_TRUE(c().SettingsFrame->isVisible());
  EXPECT_EQ(c().SettingsFrame->geometry().topLeft(), QPoint(scale.ToPixelsX(4725), 0));
  EXPECT_EQ(c().Author->text(), "Quillon");
  EXPECT_EQ(c().DecimalSymbol->text(), QString::fromStdString(form.DecimalSymbol.Text()));
  EXPECT_FALSE(c().RenderPath->isEnabled());
  // Hides the notes before the picture is taken.
  QTest::mouseClick(c().NotesRichTextBox->viewport(), Qt::LeftButton);
  Screenshot("main_window_settings_frame");

  // A double-click on the frame (here on a disabled box in it) hides it again.
  QTest::mouseDClick(c().SettingsFrame, Qt::LeftButton, {}, c().Author->geometry().center());
  EXPECT_FALSE(form.SettingsFrame.Visible);
  EXPECT_FALSE(c().SettingsFrame->isVisible());
}

TEST_F(WindowCommandsTest, EditMenuActsOnTheFocusedBox) {
  Choose(c().ComboType, 1);
  Click(c().OkButton);
  QAction* selectAll = window->Action(form.EditMenuSelectAll);
  // A finished text is not enough to enable the command: no box holding text has been clicked yet.
  EXPECT_FALSE(selectAll->isEnabled());
  QTest::mouseClick(c().RichTextBox->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(selectAll->isEnabled());  // a click in a box holding text
  QTest::keyClick(c().RichTextBox, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(c().RichTextBox->SelectionStart(), 0u);
  // The selection is counted in the model's text, with two characters to a line end, so its end
  // equals the length of that text. The clipboard checked below gets the shown form, with single
  // line feeds.
  EXPECT_EQ(c().RichTextBox->SelectionEnd(), form.RichTextBox.Text().size());
  QTest::keyClick(c().RichTextBox, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), AsShown(Output()));

  // Pasting into the size box goes through its model, and its change handling.
  QGuiApplication::clipboard()->setText(QStringLiteral("7"));
  QTest::mouseClick(c().Size_TextBox, Qt::LeftButton);
  QTest::keyClick(c().Size_TextBox, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(c().Size_TextBox, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.Size_TextBox.Text(), "7");
  EXPECT_EQ(c().Size_TextBox->text(), "7");

  // A read-only box gives its text but takes none.
  QTest::mouseClick(c().Divisions_TextBox, Qt::LeftButton);
  // The clipboard still holds 7, so a paste that got through would change the 16.
  QTest::keyClick(c().Divisions_TextBox, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.Divisions_TextBox.Text(), "16");
}

// The settings file is written when the window unloads, so finding the opening width of 4700 in it
// shows that the Exit button went through the same steps as a close.
TEST_F(WindowCommandsTest, ExitClosesTheWindowAndUnloadsOnce) {
  const QString settingsFile = settings.Path() + "/LDRAW.INI";
  Click(c().ExitButton);
  EXPECT_FALSE(window->isVisible());
  QFile ini(settingsFile);
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("MainWidth=4700"));
}

TEST_F(WindowCommandsTest, ClosingTheWindowKeepsWhereItStood) {
  const TwipsScale& scale = window->Scale();
  window->move(scale.ToPixelsX(1500), scale.ToPixelsY(900));
  // The move reaches the model through an event. Closing before it arrived would save the old
  // position.
  Eventually([&] { return form.Window.Left == 1500 && form.Window.Top == 900; });
  EXPECT_EQ(form.Window.Left, 1500);
  EXPECT_EQ(form.Window.Top, 900);
  window->close();
  QFile ini(settings.Path() + "/LDRAW.INI");
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QByteArray text = ini.readAll();
  EXPECT_TRUE(text.contains("MainLeft=1500")) << text.toStdString();
  EXPECT_TRUE(text.contains("MainTop=900"));
}

TEST_F(WindowCommandsTest, ATerminationSignalClosesTheWindowAsAnyClose) {
  // Has to come before the signal is raised: by default SIGTERM ends the process, and the whole
  // test run with it.
  CloseWindowsOnTermination(window.get());
  window->move(window->Scale().ToPixelsX(1500), window->Scale().ToPixelsY(900));
  EXPECT_TRUE(Eventually([&] { return form.Window.Left == 1500 && form.Window.Top == 900; }));
  ::raise(SIGTERM);
  // The wait keeps the event loop turning, which gives the window the chance to close.
  ASSERT_TRUE(Eventually([&] { return !window->isVisible(); }));
  QFile ini(settings.Path() + "/LDRAW.INI");
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("MainLeft=1500"));
}

// Another program's hold on the window's settings lock, as flock gives it.
class HeldSettingsLock {
 public:
  // Creates the lock file if there is none and waits until the lock is granted. A flock lock
  // belongs to the open file, not to the process, so the window's own open of the same path is
  // refused the lock even though both run in this process. That lets the test play the other
  // program.
  explicit HeldSettingsLock(const QString& settingsFolder)
      : path_(settingsFolder.toStdString() + "/LDRAW.INI.lock"),
        fd_(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    ::flock(fd_, LOCK_EX);
  }
  // Closing the descriptor gives the lock back, once no forked child holds a copy of it.
  ~HeldSettingsLock() { ::close(fd_); }
  // A copy would close the same descriptor a second time.
  HeldSettingsLock(const HeldSettingsLock&) = delete;
  HeldSettingsLock& operator=(const HeldSettingsLock&) = delete;
  const std::string& Path() const { return path_; }

 private:
  // Has to stay above fd_: members are initialised in the order of their declaration, and the open
  // reads this path.
  std::string path_;
  int fd_;
};

// A file that is absent or cannot be opened gives an empty array, so before and after can be
// compared even if nothing has been saved yet.
QByteArray SettingsText(const QString& folder) {
  QFile ini(folder + "/LDRAW.INI");
  return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
}

// Two windows told to end by one signal: the one that finds the settings
// lock held by the other waits for it, and merges its change into the file
// as the other left it, so that both changes are kept.
TEST_F(WindowCommandsTest, ATerminationSignalStillSavesBothWindowsSettings) {
  CloseWindowsOnTermination(window.get());
  form.g_IniLDraw->SetLockWaitLimit(std::chrono::hours(1));
  const std::string ini = settings.Path().toStdString() + "/LDRAW.INI";
  const std::string lock = ini + ".lock", othersTemporary = ini + ".other";
  std::string othersText = SettingsText(settings.Path()).toStdString();
  if (!othersText.empty() && othersText.back() != '\n') othersText += '\n';
  othersText += "[Other Window]\nKey=kept\n";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t self = ::getpid();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The other window holds the lock; once this one opens the lock file to
    // wait for it, the signal comes, the other writes its settings and
    // lets go. Only what is safe after fork runs here.
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ::flock(held, LOCK_EX);
    const int opened = ::inotify_init1(IN_CLOEXEC);
    ::inotify_add_watch(opened, lock.c_str(), IN_OPEN);
    if (::write(ready[1], "r", 1) != 1) ::_exit(1);
    char event[sizeof(inotify_event) + 256];
    if (::read(opened, event, sizeof event) <= 0) ::_exit(1);
    ::kill(self, SIGTERM);
    const int out = ::open(othersTemporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = out >= 0 && ::write(out, othersText.data(), othersText.size()) ==
                                         static_cast<ssize_t>(othersText.size());
    ::close(out);
    ::_exit(written && ::rename(othersTemporary.c_str(), ini.c_str()) == 0 ? 0 : 1);
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  form.Author.SetText("Jane");
  window->close();
  EXPECT_FALSE(window->isVisible());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const QByteArray after = SettingsText(settings.Path());
  EXPECT_TRUE(after.contains("[Other Window]\nKey=kept\n")) << after.toStdString();
  EXPECT_TRUE(after.contains("Author=Jane")) << after.toStdString();
  EXPECT_TRUE(messages.empty()) << "no box holds back a window that is told to end";
}

TEST_F(WindowCommandsTest, ASettingsWriteThatFailsIsShownOnceWhileTheWindowStands) {
  // Short, so that the close gives up while the lock is still held instead of keeping the test
  // waiting.
  form.g_IniLDraw->SetLockWaitLimit(std::chrono::milliseconds(10));
  const HeldSettingsLock held(settings.Path());
  std::vector<bool> windowShown;
  QtServices::Hooks hooks;
  // Takes the place of the fixture's hook in order to note as well whether the window was visible
  // at that moment. The single true expected below says both that the box came once and that it
  // came before the window went.
  hooks.message = [&](const std::string& text, const std::string&) {
    messages.push_back(text);
    windowShown.push_back(window->isVisible());
  };
  services.SetHooks(hooks);
  form.Author.SetText("Jane");
  window->close();
  const std::string ini = settings.Path().toStdString() + "/LDRAW.INI";
  EXPECT_EQ(messages, std::vector<std::string>{"Settings not saved: cannot write " + ini + ": " +
                                               held.Path() + " is held by another program"});
  EXPECT_EQ(windowShown, std::vector<bool>{true});
}

// Built without the fixture, whose constructor would load the window before the settings file
// could be spoiled.
TEST(WindowSettingsFailure, AFailureAtStartIsShownOnceTheWindowHasComeUp) {
  ForgetTermination();
  QTemporaryDir settings, previews;
  const QByteArray oldSettings = qgetenv("QUILLON_CONFIG_DIR");
  qputenv("QUILLON_CONFIG_DIR", settings.path().toLocal8Bit());
  QFile ini(settings.path() + "/LDRAW.INI");  // no settings file: it holds a NUL byte
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  // The length is given because a plain C string would end at the NUL. It counts 10 bytes for the
  // first line with its line feed, 10 for the key and equals sign, then the NUL and the last line
  // feed: 22.
  ini.write(QByteArray("[Quillon]\nMainWidth=\0\n", 22));
  ini.close();
  QtServices services;
  services.SetPreviewFolder(previews.path().toStdString());
  Form1 form(services);
  WireWindowEvents(form);
  MainWindow window(form, services);
  std::vector<bool> windowShown;
  QtServices::Hooks hooks;
  hooks.message = [&](const std::string&, const std::string&) {
    windowShown.push_back(window.isVisible());
  };
  services.SetHooks(hooks);
  window.Load();
  // Load meets the failure, but the box has to wait until there is a window for it to belong to.
  EXPECT_TRUE(windowShown.empty());
  window.show();
  ASSERT_TRUE(Eventually([&] { return windowShown.size() == 1u; })) << windowShown.size();
  EXPECT_EQ(windowShown, std::vector<bool>{true});
  form.Author.SetText("Jane");
  window.close();  // fails again, now on standard error only
  EXPECT_EQ(windowShown.size(), 1u);
  qputenv("QUILLON_CONFIG_DIR", oldSettings);
}

// The real services of a window whose program folder may not take the
// preview files, so that they go to a fresh private folder.
class HomelessServices : public QtServices {
 public:
  std::string ProgramFolder() override { return "/nonexistent/quillon"; }
};

TEST(WindowLeftovers, ATerminationSignalLeavesNoFreshPreviewFolder) {
  ForgetTermination();
  QTemporaryDir run, temporary;
  const QByteArray oldRun = qgetenv("XDG_RUNTIME_DIR"), oldTemporary = qgetenv("TMPDIR");
  qputenv("XDG_RUNTIME_DIR", run.path().toLocal8Bit());
  qputenv("TMPDIR", temporary.path().toLocal8Bit());
  ASSERT_TRUE(
      QFile::link(temporary.path(), run.path() + "/quillon"));  // no private folder to trust
  {
    // The inner scope destroys the window, the form and the services, in that order, before the
    // temporary folder is listed.
    HomelessServices services;
    QtServices::Hooks quiet;
    // Swallows the messages, as a real box would wait for an answer.
    quiet.message = [](const std::string&, const std::string&) {};
    services.SetHooks(quiet);
    Form1 form(services);
    WireWindowEvents(form);
    MainWindow window(form, services);
    CloseWindowsOnTermination(&window);
    window.Load();
    window.show();
    QTest::mouseClick(window.Controls().OkButton, Qt::LeftButton);
    // Shows that the preview folder was in use, without which an empty listing at the end would
    // prove nothing.
    ASSERT_TRUE(QFile::exists(QString::fromStdString(services.PreviewFolder()) + "/zerobase.dat"));
    ::raise(SIGTERM);
    ASSERT_TRUE(Eventually([&] { return !window.isVisible(); }));
  }
  qputenv("XDG_RUNTIME_DIR", oldRun);
  qputenv("TMPDIR", oldTemporary);
  EXPECT_EQ(
      QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
      QStringList{})
      << "the fresh folder went with the window";
}

// Notes, for each file dialog shown, whether the main window still stood.
class FileDialogWatch : public QObject {
 public:
  // Installed on the application, the filter sees the events of its objects, including dialogs
  // that are created later. Qt drops the filter when this object is destroyed.
  explicit FileDialogWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  std::vector<bool> windowShownAtEach;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QFileDialog*>(watched))
      windowShownAtEach.push_back(window_->isVisible());
    // The event is only observed; returning true would keep it from the dialog.
    return false;
  }

 private:
  // Not owned, and has to outlive the watch.
  QWidget* window_;
};

TEST_F(WindowCommandsTest, ATerminationSignalInAModalBoxClosesOnceTheHandlerHasReturned) {
  CloseWindowsOnTermination(window.get());
  // A folder of the test's own, so that another Quillon's files beside the
  // program cannot count as written here.
  QTemporaryDir dataDir;
  form.State.DataDir = dataDir.path().toStdString();
  Click(c().OkButton);
  QtServices::Hooks realBoxes;  // the Reminder box and the save dialog as a user sees them
  services.SetHooks(realBoxes);
  FileDialogWatch watch(window.get());
  WhenModalOpens([](QWidget*) { ::raise(SIGTERM); });
  // Were the window to wait in a dialog nobody answers, this ends the test
  // (and only this test: the timer goes with it).
  QTimer unanswered;
  unanswered.setSingleShot(true);
  QObject::connect(&unanswered, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  unanswered.start(kLongWaitMs);
  Click(c().SaveButton);
  ASSERT_TRUE(Eventually([&] { return !window->isVisible(); }));
  // The handler went on as after a cancel: the save dialog was answered and
  // nothing was written; the window unloaded after it.
  EXPECT_EQ(watch.windowShownAtEach, std::vector<bool>{true});
  EXPECT_TRUE(
      QDir(QString::fromStdString(form.State.DataDir)).entryList({"*.dat"}, QDir::Files).isEmpty());
  QFile ini(settings.Path() + "/LDRAW.INI");
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("MainWidth="));
}

TEST_F(WindowCommandsTest, MinimisingIsToldToTheLogic) {
  window->showMinimized();
  // The window system reports the change through an event, so the model follows a little later.
  Eventually([&] { return form.Minimised; });
  EXPECT_TRUE(form.Minimised);
  window->showNormal();
  Eventually([&] { return !form.Minimised; });
  EXPECT_FALSE(form.Minimised);
}

}  // namespace
}  // namespace quillon::gui::testing
