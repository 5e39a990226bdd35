/*
 * Checks the texts, the place and the two buttons of the About box. Form_Load fills, places and
 * shows the box from the main form's window, so tests set form.Window before that call and press
 * buttons after it. What the box reports to the user is read from the lists in services.
 */
#include "shell/about_box.h"

#include <gtest/gtest.h>

#include "form_fixture.h"

namespace quillon::testing {
namespace {

class AboutBoxTest : public FormTest {
 protected:
  frmAbout box;
};

TEST_F(AboutBoxTest, ShowsTitleVersionAndDisclaimer) {
  Form_Load(box, form);
  EXPECT_EQ(box.Caption, "About Quillon");
  EXPECT_EQ(box.lblTitle.Caption, "Quillon");
  EXPECT_EQ(box.lblVersion.Caption, "Version 1.9.54");
  EXPECT_EQ(box.lblDisclaimer.Caption,
            "Warning... This program is in development, errors may occur. Author not "
            "responsible for data loss or corruption.");
  EXPECT_NE(box.lblDescription.Caption.find("Quillon"), std::string::npos);
  EXPECT_EQ(box.lblDescription.Caption.find('\n'), std::string::npos);  // one paragraph
  EXPECT_EQ(box.cmdOK.Caption, "OK");
  EXPECT_EQ(box.cmdSysInfo.Caption, "&System Info...");
  EXPECT_TRUE(box.Visible);
}

// Centred by the designed 5730 × 3555, then shown at 5850 × 3960.
TEST_F(AboutBoxTest, IsCentredByItsDesignedSize) {
  form.Window = {1000, 1000, 4700, 3500};
  Form_Load(box, form);
  // The window's middle less half of 5730 gives 485; half of 5850 would give 425.
  EXPECT_EQ(box.Place.Left, 1000 + 2350 - 2865);
  EXPECT_EQ(box.Place.Top, 972);  // 972.5, a half to even
  EXPECT_EQ(box.Place.Width, 5850);
  EXPECT_EQ(box.Place.Height, 3960);
}

TEST_F(AboutBoxTest, AtTheScreensCornerTheShownSizeIsKeptOnIt) {
  const ScreenSize screen = services.screen;
  form.Window = {screen.Width - 4700, screen.Height - 3500, 4700, 3500};
  Form_Load(box, form);
  // Centring alone would put the left edge at the screen's width less 5215, and the 5850 wide box
  // would stick out by 635. It is moved back until its right edge meets the screen's.
  EXPECT_EQ(box.Place.Left, screen.Width - 5850);
  EXPECT_EQ(box.Place.Top, screen.Height - 3960);
}

TEST_F(AboutBoxTest, OkCloses) {
  Form_Load(box, form);
  box.cmdOK.Press();
  EXPECT_FALSE(box.Visible);
  EXPECT_TRUE(box.Closed);
}

TEST_F(AboutBoxTest, SystemInfoSaysItIsUnavailable) {
  Form_Load(box, form);
  box.cmdSysInfo.Press();
  EXPECT_EQ(services.messages,
            std::vector<std::string>{"System Information Is Unavailable At This Time"});
  EXPECT_EQ(services.titles, std::vector<std::string>{""});
  EXPECT_EQ(services.icons, std::vector<MessageIcon>{MessageIcon::None});
  EXPECT_TRUE(services.started.empty());
  EXPECT_TRUE(box.Visible);
}

}  // namespace
}  // namespace quillon::testing
