// What Render shows: the preview files of every type of the type table, with
// the origin markers, read as quillon-view reads them without a library: everything
// resolves beside the preview or is made in memory (the edge circles of the
// torus markers, the dish's circle and spheres).
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ldraw/model.h"
#include "preview/temp_files.h"
#include "primitives/engine_primitives.h"
#include "shell/option_marks.h"
#include "temp_folder.h"

namespace quillon::testing {
namespace {

class PreviewModel : public FormTest, public ::testing::WithParamInterface<int> {
 protected:
  PreviewModel() {
    services.previewFolder = folder.Path();
    form.PreviewFilesEnabled = true;
  }
  TempFolder folder;
};

TEST_P(PreviewModel, ResolvesWholeBesideThePreview) {
  if (!quillon::testing::FoundNamesUseSlashes())
    GTEST_SKIP() << "found names are joined with backslashes here";
  form.ComboType.Select(GetParam());
  if (GetParam() == kAdapterRingHiRes || GetParam() == kTorusMixed) {
    form.ComboDivisions.Select(1);  // made with 48 divisions only
    form.ComboSegments.Select(0);
  } else if (GetParam() == kDiscNegativeTruncated) {
    form.ComboSegments.Select(4);  // less than a quarter
    SetCount(form.Segments_VScroll, 3);
  } else if (GetParam() == kCylinderJoint) {
    form.ComboSegments.Select(3);  // the whole circle only
  } else if (GetParam() == kSphere || GetParam() == kCylinderSlopedConvex) {
    form.ComboSegments.Select(1);  // made up to a half
  } else {
    form.ComboSegments.Select(2);  // 3-4
  }
  if (!form.OptionsMenuDisplayOrigin.Checked) OptionsMenuDisplayOrigin_Click(form);
  ASSERT_TRUE(OkButton_Click(form));
  primitives::EnginePrimitives generated;
  ldraw::Resolver resolver({}, &generated);
  std::string error;
  const std::optional<ldraw::Model> model =
      ldraw::ReadModel(ZoomFilePath(form), resolver, ldraw::ColourTable(), error);
  ASSERT_TRUE(model) << error;
  const ldraw::Report& report = model->report;
  EXPECT_TRUE(report.Clean()) << ldraw::DiagnosticsText(report, "");
  // QLtempZ.dat, QLtemp.dat and the markers written beside them.
  ASSERT_GE(model->filesRead.size(), 3u);
  EXPECT_EQ(model->filesRead[2], folder / "zerobase.dat");
  EXPECT_FALSE(model->mesh.lines.empty());  // the axis cross at least
}

INSTANTIATE_TEST_SUITE_P(Types, PreviewModel,
                         ::testing::Range(0, static_cast<int>(PrimitiveTypes().size())),
                         [](const auto& info) {
                           std::string n;
                           for (char c : std::string(FindPrimitiveType(info.param)->commandName))
                             n += c == '-' ? '_' : c;
                           return n;
                         });

}  // namespace
}  // namespace quillon::testing
