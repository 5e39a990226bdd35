// The secondary windows, opened from the menus as the user opens them.
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTextBrowser>

#include "gui/about_box.h"
#include "gui/help_window.h"
#include "gui/options_dialog.h"
#include "gui/rtf_text.h"
#include "window_fixture.h"

namespace quillon::gui::testing {
namespace {

using WindowDialogsTest = WindowTest;

QLineEdit* Box(QWidget* dialog, const char* name) {
  auto* box = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
  EXPECT_NE(box, nullptr) << name;
  return box;
}

QPushButton* Button(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
  EXPECT_NE(button, nullptr) << name;
  return button;
}

TEST_F(WindowDialogsTest, OptionsOkTakesTheEditedSettings) {
  bool seen = false;
  WhenModalOpens([&](QWidget* modal) {
    seen = true;
    auto* dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Options");
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(Box(dialog, "Author")->text(), "Quillon");
    EXPECT_EQ(Box(dialog, "Author")->maxLength(), 65);
    TypeInto(Box(dialog, "Author"), "Jane Doe");
    TypeInto(Box(dialog, "RenderPath"), "viewer --poll");
    Screenshot("options_dialog", dialog);
    QTest::keyClick(Box(dialog, "RenderPath"), Qt::Key_Return);  // OK is the default
  });
  window->Action(form.OptionsMenuSetpath)->trigger();
  EXPECT_TRUE(seen);
  EXPECT_EQ(form.Author.Text(), "Jane Doe");
  EXPECT_EQ(form.RenderPath.Text(), "viewer --poll");
  EXPECT_EQ(c().Author->text(), "Jane Doe");  // the settings frame shows the working copy
}

TEST_F(WindowDialogsTest, OptionsOkRefusesAnAuthorWithAControlCharacter) {
  services.SetHooks({});  // the refusal's box as the user sees it
  QString refusal;
  bool stayedOpen = false;
  WhenModalOpens([&](QWidget* dialog) {
    Box(dialog, "Author")->setText(QStringLiteral("Bob\t0 BFC INVERTNEXT"));  // as pasted
    WhenModalOpens([&](QWidget* box) {
      refusal = qobject_cast<QMessageBox*>(box)->text();
      Screenshot("options_author_refused", box);
      qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    Click(Button(dialog, "cmdOK"));
    stayedOpen = dialog->isVisible();
    Click(Button(dialog, "cmdCancel"));
  });
  window->Action(form.OptionsMenuSetpath)->trigger();
  EXPECT_EQ(refusal, "The author may hold no control characters.");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(form.Author.Text(), "Quillon");
}

TEST_F(WindowDialogsTest, OptionsCancelAndEscapeLeaveTheSettings) {
  const std::string author = form.Author.Text();
  WhenModalOpens([](QWidget* dialog) {
    TypeInto(Box(dialog, "Author"), "Someone Else");
    Click(Button(dialog, "cmdCancel"));
  });
  window->Action(form.OptionsMenuSetpath)->trigger();
  EXPECT_EQ(form.Author.Text(), author);

  WhenModalOpens([](QWidget* dialog) {
    TypeInto(Box(dialog, "DecimalSymbol"), ",");
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  window->Action(form.OptionsMenuSetpath)->trigger();
  EXPECT_EQ(form.DecimalSymbol.Text(), ".");
}

TEST_F(WindowDialogsTest, HelpWindowShowsTheHelpFileInTheMainWindowsPlace) {
  std::string rtf;
  WhenModalOpens([&](QWidget* modal) {
    auto* help = dynamic_cast<HelpWindow*>(modal);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Quillon Help");
    rtf = help->Record().HelpRichTextBox.RtfText;
    const QString shown = help->Text()->toPlainText();
    EXPECT_TRUE(shown.contains("Quillon writes LDraw primitive files"))
        << shown.left(200).toStdString();
    EXPECT_FALSE(shown.contains("\\par"));
    EXPECT_EQ(help->frameGeometry().topLeft(), window->frameGeometry().topLeft());
    EXPECT_EQ(help->Text()->geometry().right(), help->width() - window->Scale().ToPixelsX(20) - 1);
    help->resize(window->Scale().ToPixelsX(9000), window->Scale().ToPixelsY(6000));
    EXPECT_TRUE(Eventually([&] {
      return help->Text()->geometry().right() == help->width() - window->Scale().ToPixelsX(20) - 1;
    }));
    Screenshot("help_window", help);
    help->close();
  });
  window->Action(form.mnuHelpContents)->trigger();
  EXPECT_FALSE(rtf.empty());
}

TEST_F(WindowDialogsTest, AboutBoxShowsTitleVersionAndSystemInfoMessage) {
  WhenModalOpens([this](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "About Quillon");
    auto* title = modal->findChild<QLabel*>("lblTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Quillon");
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pointSize(), 12);
    EXPECT_EQ(modal->findChild<QLabel*>("lblVersion")->text(), "Version 1.9.54");
    Click(Button(modal, "cmdSysInfo"));
    EXPECT_EQ(messages, std::vector<std::string>{"System Information Is Unavailable At This Time"});
    Screenshot("about_box", modal);
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  window->Action(form.HelpMenuAbout)->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quillon::gui::testing
