#include "shell/about_box.h"

#include <charconv>

#include "shell/form_resize.h"
#include "shell/startup.h"

namespace quillon {
namespace {

constexpr int kDesignedWidth = 5730;
constexpr int kDesignedHeight = 3555;
constexpr int kShownWidth = 5850;
constexpr int kShownHeight = 3960;

constexpr const char* kDescription =
    "Quillon writes LDraw primitive files: circles, rings, cones, tori, cylinders, discs, "
    "negative discs, chords and dishes, for any number of divisions and any fraction of the "
    "circle, with their conventional file names, and previews them in an LDraw viewer. "
    "Written by the Quillon author, with thanks to everyone in the LDraw community who tested "
    "it, reported errors and suggested improvements.";

constexpr const char* kDisclaimer =
    "Warning... This program is in development, errors may occur. Author not responsible for "
    "data loss or corruption.";

std::string WholeNumber(int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

void PlaceOn(WindowPlace& place, Form1& form) {
  CentreOn(place, form.Window, kDesignedWidth, kDesignedHeight);
  place.Width = kShownWidth;
  place.Height = kShownHeight;
  KeepOnScreen(place, form.Services.Screen());
}

}  // namespace

std::string VersionText() {
  return "Version " + WholeNumber(kVersionMajor) + "." + WholeNumber(kVersionMinor) + "." +
         WholeNumber(kVersionRevision);
}

void Form_Load(frmAbout& box, Form1& form) {
  box.cmdOK.Click = [&box] { cmdOK_Click(box); };
  box.cmdSysInfo.Click = [&box, &form] { cmdSysInfo_Click(box, form); };
  box.Caption = std::string("About ") + kApplicationTitle;
  box.lblTitle.Caption = kApplicationTitle;
  box.lblVersion.Caption = VersionText();
  box.lblDescription.Caption = kDescription;
  box.lblDisclaimer.Caption = kDisclaimer;
  PlaceOn(box.Place, form);
  box.Visible = true;
  box.Closed = false;
}

void cmdOK_Click(frmAbout& box) {
  box.Visible = false;
  box.Closed = true;
}

void cmdSysInfo_Click(frmAbout&, Form1& form) {
  form.Services.ShowMessage("System Information Is Unavailable At This Time");
}

}  // namespace quillon
