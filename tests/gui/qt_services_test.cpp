// The window's platform services with the real Qt boxes, dialog and
// clipboard, each box answered as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "gui/qt_services.h"
#include "gui/termination_signals.h"
#include "gui/twips.h"
#include "toolkit/run_time_error.h"

namespace quillon::gui {
namespace {

// Runs `act` on the next modal window once it is up.
void WhenModalOpens(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    }
  });
  timer->start(5);
}

TEST(QtServicesTest, MessageBoxShowsItsLinesWithTheProgramsTitle) {
  QtServices services;
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    box->accept();
  });
  services.ShowMessage("This is a Normal (16th) primitive.\rput it in the appropriate folder", {},
                       MessageIcon::Exclamation);
  EXPECT_EQ(text, "This is a Normal (16th) primitive.\nput it in the appropriate folder");
  EXPECT_EQ(title, "Quillon");
  EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST(QtServicesTest, QuestionsAnswerSixForYesAndSevenForNo) {
  QtServices services;
  for (const auto& [button, answer] :
       {std::pair{QMessageBox::Yes, kAnswerYes}, std::pair{QMessageBox::No, kAnswerNo}}) {
    QString title;
    WhenModalOpens([&, button = button](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      box->button(button)->click();
    });
    EXPECT_EQ(services.AskYesNo("Reduce 2/4 to 1/2?", "Reduce"), answer);
    EXPECT_EQ(title, "Reduce");
  }
}

TEST(QtServicesTest, SaveDialogProposesTheNameAndReturnsTheChosenPath) {
  QTemporaryDir folder;
  QtServices services;
  SaveDialog dialog{folder.path().toStdString(), "1-4ring1.dat",
                    "DAT Files (*.dat)|*.dat|All files (*.*)|*.*", 1, 0x80802};
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(QDir(box->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(box->nameFilters(), QStringList({"DAT Files (*.dat)", "All files (*.*)"}));
    EXPECT_EQ(box->selectedNameFilter(), "DAT Files (*.dat)");
    EXPECT_FALSE(box->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(box->defaultSuffix().isEmpty());
    box->selectFile(QStringLiteral("mine"));
    static_cast<QDialog*>(box)->accept();  // as the Save button does
  });
  services.ShowSaveDialog(dialog);
  EXPECT_EQ(QDir(QString::fromStdString(dialog.FileName)).absolutePath(),
            QDir(folder.path()).absoluteFilePath("mine"));

  // A cancel leaves the dialog's name as it was.
  dialog.FileName = "1-4ring1.dat";
  WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  services.ShowSaveDialog(dialog);
  EXPECT_EQ(dialog.FileName, "1-4ring1.dat");
}

TEST(QtServicesTest, ClipboardKeepsLinesAsThePlatformDoes) {
  QtServices services;
  services.ClearClipboard();
  EXPECT_THROW(services.ClipboardText(), RunTimeError);
  services.SetClipboardText("a\r\nb");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\nb");
  QGuiApplication::clipboard()->setText(QStringLiteral("x\ny\r\nz"));
  EXPECT_EQ(services.ClipboardText(), "x\r\ny\r\nz");
}

TEST(QtServicesTest, ScreenIsTheAvailableSizeInTwips) {
  QtServices services;
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const ScreenSize size = services.Screen();
  EXPECT_EQ(size.Width, ScaleOf(screen).ToTwipsX(screen->availableSize().width()));
  EXPECT_EQ(size.Height, ScaleOf(screen).ToTwipsY(screen->availableSize().height()));
  EXPECT_GT(size.Width, 0);
}

TEST(QtServicesTest, AProgramThatEndsIsCollectedAtOnce) {
  QObject owner;
  QtServices services;
  CollectEndedChildren(&owner, [&services] { services.CollectEndedPrograms(); });
  const int32_t pid = services.StartProgram("/bin/true");
  // An ended child that nobody collects stays in /proc as a zombie.
  const std::string entry = "/proc/" + std::to_string(pid);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(entry); }, 5000));
}

TEST(QtServicesTest, TheFileDialogsHistoryStaysInTheTestsOwnHome) {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  ASSERT_TRUE(config.startsWith(QDir::tempPath() + "/quillon-home-")) << config.toStdString();
  QTemporaryDir folder;
  QtServices services;
  SaveDialog dialog;
  dialog.InitDir = folder.path().toStdString();
  dialog.FileName = "a.dat";
  WhenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
  services.ShowSaveDialog(dialog);
  EXPECT_TRUE(QFile::exists(config + "/QtProject.conf"));
}

}  // namespace
}  // namespace quillon::gui
