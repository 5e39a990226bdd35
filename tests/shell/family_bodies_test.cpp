// Bodies of the newer families as records: worked values, the rules that
// pick points, and the cylinder without conditional lines against the
// cylinder's own faces.
#include <gtest/gtest.h>

#include <cmath>

#include "form_fixture.h"
#include "generation/families/adapter_rings.h"
#include "generation/families/body_record_text.h"
#include "generation/families/circle_points.h"
#include "generation/families/cylinder_composites.h"
#include "generation/families/cylinder_surfaces.h"
#include "generation/families/disc_negative_families.h"
#include "generation/families/sphere_family.h"
#include "generation/types/family_types.h"

namespace quillon::testing {
namespace {

// Turns a body into its lines with a decimal point, so that the expected values below can be
// written as they stand in a file.
std::vector<std::string> Texts(const BodyRecords& body) {
  std::vector<std::string> lines;
  for (const BodyRecord& r : body) lines.push_back(BodyRecordText(r, "."));
  return lines;
}

// Makes an unreversed shape. The step count and the fraction text are independent here, so a
// caller whose body names other parts has to pass a pair that fits, such as 6 steps of 16 with
// 3-8. The casts are needed because braces don't allow an int to narrow to int16_t.
FamilyShape Shape(int divisions, int steps, std::string folder = "", std::string fraction = "1-4") {
  return {static_cast<int16_t>(divisions),
          static_cast<int16_t>(steps),
          false,
          std::move(folder),
          std::move(fraction),
          {}};
}

// Compared exactly and not within a tolerance, since a different last bit could tip a coordinate
// to another fourth decimal.
TEST(CirclePointsTest, PiIsTheRunsPi) { EXPECT_EQ(kPi, 4 * std::atan(1.0)); }

// Corner i lies midway between two points of the sixteen, at 22.5 x i + 11.25 degrees and at the
// distance 1 / cos 11.25 = 1.0196. Corner 1 is at 33.75 degrees: 0.8315 x 1.0196 gives 0.8478.
// Corner 4 has passed 90 degrees, so its X is negative.
TEST(CirclePointsTest, TangentCornersOfTheSixteenGon) {
  EXPECT_EQ(TangentCorner(0), (Point3{1, 0, 0.1989}));
  EXPECT_EQ(TangentCorner(1), (Point3{0.8478, 0, 0.5665}));
  EXPECT_EQ(TangentCorner(2), (Point3{0.5665, 0, 0.8478}));
  EXPECT_EQ(TangentCorner(3), (Point3{0.1989, 0, 1}));
  EXPECT_EQ(TangentCorner(4), (Point3{-0.1989, 0, 1}));
}

TEST(CirclePointsTest, TangentPointUsesTheRoundedUnitValues) {
  // 1 / cos 22.5 = 1.08239220029239; 0.3827 x that rounds to 0.4142.
  EXPECT_EQ(ScaledCirclePoint(112.5f, TangentFactor(22.5f)), (Point3{-0.4142, 0, 1}));
}

// The references are compared in order: edges, then the disc, then the cylinder. The folder stands
// before every part name and the fraction is used as given. The second edge differs from the first
// only in its Y offset of 1, which lifts it to the other rim.
TEST(FamilyBodiesTest, CompositesReferenceTheirPartsInTheirOwnFolderAndFraction) {
  const FamilyShape hiRes = Shape(48, 12, "48\\", "1-4");
  EXPECT_EQ(Texts(CylinderOpenBody(hiRes)),
            (std::vector<std::string>{"1 16 0 0 0 1 0 0 0 1 0 0 0 1 48\\1-4edge.dat",
                                      "1 16 0 1 0 1 0 0 0 1 0 0 0 1 48\\1-4edge.dat",
                                      "1 16 0 0 0 1 0 0 0 1 0 0 0 1 48\\1-4cyli.dat"}));
  const FamilyShape sixteen = Shape(16, 6, "", "3-8");
  EXPECT_EQ(Texts(CylinderClosedBody(sixteen)),
            (std::vector<std::string>{"1 16 0 0 0 1 0 0 0 1 0 0 0 1 3-8edge.dat",
                                      "1 16 0 1 0 1 0 0 0 1 0 0 0 1 3-8edge.dat",
                                      "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3-8disc.dat",
                                      "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3-8cyli.dat"}));
  EXPECT_EQ(Texts(CylinderClosedPlainBody(sixteen)),
            (std::vector<std::string>{"1 16 0 0 0 1 0 0 0 1 0 0 0 1 3-8disc.dat",
                                      "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3-8cyli2.dat"}));
  EXPECT_EQ(Texts(CylinderClosedNoRimsBody(sixteen)),
            (std::vector<std::string>{"1 16 0 0 0 1 0 0 0 1 0 0 0 1 3-8disc.dat",
                                      "1 16 0 0 0 1 0 0 0 1 0 0 0 1 3-8cyli.dat"}));
  // The edge is sheared to follow the slope: its matrix and offset give Y = 1 - X, so it lies at 0
  // where X is 1 and at 1 where X is 0. These are the heights that the sloped cylinder's faces
  // use.
  EXPECT_EQ(Texts(CylinderSlopedEdgeBody(Shape(8, 2, "8\\", "1-4"))),
            (std::vector<std::string>{"1 16 0 1 0 1 0 0 -1 1 0 0 0 1 8\\1-4edge.dat",
                                      "1 16 0 0 0 1 0 0 0 1 0 0 0 1 8\\1-4cyls.dat"}));
}

// The face lists its points backwards, while the conditional line keeps both its ends and its
// control points in order, since a line has no facing side.
TEST(FamilyBodiesTest, ReversedWindingReversesFacesOnly) {
  FamilyShape shape = Shape(16, 1);
  shape.reversed = true;
  EXPECT_EQ(Texts(CylinderPlainBody(shape)),
            (std::vector<std::string>{"4 16 0.9239 1 0.3827 1 1 0 1 0 0 0.9239 0 0.3827"}));
  EXPECT_EQ(Texts(CylinderSlopedBody(shape)),
            (std::vector<std::string>{
                "3 16 1 0 0 0.9239 0 0.3827 0.9239 0.0761 0.3827",
                "5 24 0.9239 0 0.3827 0.9239 0.0761 0.3827 0.7654 0 0.7654 1 0 0"}));
}

TEST(FamilyBodiesTest, SlopedCylinderQuarter) {
  EXPECT_EQ(Texts(CylinderSlopedBody(Shape(16, 4))),
            (std::vector<std::string>{
                "3 16 0.9239 0.0761 0.3827 0.9239 0 0.3827 1 0 0",
                "4 16 0.9239 0.0761 0.3827 0.7071 0.2929 0.7071 0.7071 0 0.7071 0.9239 0 0.3827",
                "4 16 0.7071 0.2929 0.7071 0.3827 0.6173 0.9239 0.3827 0 0.9239 0.7071 0 0.7071",
                "4 16 0.3827 0.6173 0.9239 0 1 1 0 0 1 0.3827 0 0.9239",
                "5 24 0.9239 0 0.3827 0.9239 0.0761 0.3827 0.7071 0 0.7071 1 0 0",
                "5 24 0.7071 0 0.7071 0.7071 0.2929 0.7071 0.3827 0 0.9239 0.9239 0 0.3827",
                "5 24 0.3827 0 0.9239 0.3827 0.6173 0.9239 0 0 1 0.7071 0 0.7071",
                // The open end's control point lies on the tangent.
                "5 24 0 0 1 0 1 1 -0.4142 0 1 0.3827 0 0.9239"}));
}

// Over the whole circle the height returns to zero at 360 degrees, so the last face is a triangle
// too, and lines stand only at the 15 angles between the steps. The convex form starts at 90
// degrees with the height -X, which is zero at 90 and again at 270, so its half has 8 faces and 7
// lines.
TEST(FamilyBodiesTest, SlopedCylindersCloseWithATriangleWhereTheHeightIsZeroAgain) {
  const std::vector<std::string> whole = Texts(CylinderSlopedBody(Shape(16, 16)));
  ASSERT_EQ(whole.size(), 16u + 15u);
  EXPECT_EQ(whole[15], "3 16 0.9239 0 -0.3827 0.9239 0.0761 -0.3827 1 0 0");
  EXPECT_EQ(whole.back(), "5 24 0.9239 0 -0.3827 0.9239 0.0761 -0.3827 1 0 0 0.7071 0 -0.7071");

  const std::vector<std::string> half = Texts(CylinderSlopedConvexBody(Shape(16, 8)));
  ASSERT_EQ(half.size(), 8u + 7u);
  EXPECT_EQ(half[0], "3 16 -0.3827 0.3827 0.9239 -0.3827 0 0.9239 0 0 1");
  EXPECT_EQ(half[7], "3 16 -0.3827 0 -0.9239 -0.3827 0.3827 -0.9239 0 0 -1");
  EXPECT_EQ(half.back(), "5 24 -0.3827 0 -0.9239 -0.3827 0.3827 -0.9239 0 0 -1 -0.7071 0 -0.7071");
}

// Running from 90 to 180 degrees, the slope ends at its full height of 1. There is no next step to
// supply the last line's control point, so it comes from the tangent at 202.5 degrees: -1 0
// -0.4142.
TEST(FamilyBodiesTest, ConvexSlopeQuarterEndsOnTheTangent) {
  const std::vector<std::string> body = Texts(CylinderSlopedConvexBody(Shape(16, 4)));
  ASSERT_EQ(body.size(), 4u + 4u);
  EXPECT_EQ(body[3], "4 16 -0.9239 0.9239 0.3827 -1 1 0 -1 0 0 -0.9239 0 0.3827");
  EXPECT_EQ(body.back(), "5 24 -1 0 0 -1 1 0 -1 0 -0.4142 -0.9239 0 0.3827");
}

// Each step fills the gap between its chord and the tangent corner of the sixteenth it lies in.
// With 48 divisions three steps of 7.5 degrees share one sixteenth, so the first three triangles
// use 1 0 0.1989 and the fourth goes on to the next corner, 0.8478 0 0.5665.
TEST(FamilyBodiesTest, TangentDiscNegativeSharesEachCornerAcrossItsSixteenth) {
  const std::vector<std::string> sixteen = Texts(DiscNegativeTangentBody(Shape(16, 2)));
  EXPECT_EQ(sixteen,
            (std::vector<std::string>{"3 16 1 0 0 1 0 0.1989 0.9239 0 0.3827",
                                      "3 16 0.9239 0 0.3827 0.8478 0 0.5665 0.7071 0 0.7071"}));
  const std::vector<std::string> hiRes = Texts(DiscNegativeTangentBody(Shape(48, 4)));
  EXPECT_EQ(hiRes, (std::vector<std::string>{"3 16 1 0 0 1 0 0.1989 0.9914 0 0.1305",
                                             "3 16 0.9914 0 0.1305 1 0 0.1989 0.9659 0 0.2588",
                                             "3 16 0.9659 0 0.2588 1 0 0.1989 0.9239 0 0.3827",
                                             "3 16 0.9239 0 0.3827 0.8478 0 0.5665 0.866 0 0.5"}));
}

// With 8 divisions a step spans 45 degrees, and the middle point is the one the sixteen-division
// circle has halfway: 0.9239 0 0.3827 at 22.5 degrees for the first step.
TEST(FamilyBodiesTest, LoResTangentDiscNegativeFillsUpToTheSixteenDivisionCircle) {
  EXPECT_EQ(Texts(DiscNegativeTangentBody(Shape(8, 2, "8\\"))),
            (std::vector<std::string>{"3 16 1 0 0 0.9239 0 0.3827 0.7071 0 0.7071",
                                      "3 16 0.7071 0 0.7071 0.3827 0 0.9239 0 0 1"}));
}

// The common corner has X 1 and the Z of the arc's last point. Three steps of 22.5 degrees end at
// 67.5, whose sine is 0.9239, so all three triangles start at 1 0 0.9239.
TEST(FamilyBodiesTest, TruncatedDiscNegativeFansFromTheCornerAtTheArcsEnd) {
  EXPECT_EQ(Texts(DiscNegativeTruncatedBody(Shape(16, 3))),
            (std::vector<std::string>{"3 16 1 0 0.9239 0.9239 0 0.3827 1 0 0",
                                      "3 16 1 0 0.9239 0.7071 0 0.7071 0.9239 0 0.3827",
                                      "3 16 1 0 0.9239 0.3827 0 0.9239 0.7071 0 0.7071"}));
}

// The first record is the chord without a turn; the rest count down from the last step, here 67.5,
// 45 and 22.5 degrees. The matrices carry five decimals, one more than the points elsewhere.
TEST(FamilyBodiesTest, AdapterRingTurnsTheChordFirstStepFirstThenBackwards) {
  const std::vector<std::string> quarter = Texts(AdapterRingBody(Shape(16, 4)));
  EXPECT_EQ(quarter, (std::vector<std::string>{
                         "1 16 0 0 0 1 0 0 0 1 0 0 0 1 1-16chrd.dat",
                         "1 16 0 0 0 0.38268 0 -0.92388 0 1 0 0.92388 0 0.38268 1-16chrd.dat",
                         "1 16 0 0 0 0.70711 0 -0.70711 0 1 0 0.70711 0 0.70711 1-16chrd.dat",
                         "1 16 0 0 0 0.92388 0 -0.38268 0 1 0 0.38268 0 0.92388 1-16chrd.dat"}));
  // Whole quarter turns are written as plain 0, 1 and -1, never -0.
  const std::vector<std::string> whole = Texts(AdapterRingBody(Shape(16, 16)));
  // After the first record, a turn by k steps stands at index 16 - k. The three checked are k = 4,
  // 8 and 12, the turns by 90, 180 and 270 degrees.
  ASSERT_EQ(whole.size(), 16u);
  EXPECT_EQ(whole[16 - 4], "1 16 0 0 0 0 0 -1 0 1 0 1 0 0 1-16chrd.dat");
  EXPECT_EQ(whole[16 - 8], "1 16 0 0 0 -1 0 0 0 1 0 0 0 -1 1-16chrd.dat");
  EXPECT_EQ(whole[16 - 12], "1 16 0 0 0 0 0 1 0 1 0 -1 0 0 1-16chrd.dat");
}

// Six steps of 7.5 degrees make two sixteenths, and each gets one four-sided face: its end point,
// its start point, then the two points between them. The first face has them at 22.5, 0, 7.5 and
// 15 degrees.
TEST(FamilyBodiesTest, HiResAdapterRingJoinsEachSixteenthToItsThreeSteps) {
  EXPECT_EQ(Texts(AdapterRingHiResBody(Shape(48, 6, "48\\", "1-8"))),
            (std::vector<std::string>{
                "4 16 0.9239 0 0.3827 1 0 0 0.9914 0 0.1305 0.9659 0 0.2588",
                "4 16 0.7071 0 0.7071 0.9239 0 0.3827 0.866 0 0.5 0.7934 0 0.6088"}));
}

// The plain cylinder has the very faces of the cylinder with conditional
// lines, for any divisions: the same angles and the same rounding.
TEST(FamilyBodiesTest, PlainCylinderHasTheCylindersFaces) {
  // The pairs mix standard, odd and very fine divisions, with full and partial arcs. With 360
  // divisions there are many angles where a different way of adding up the steps would show in the
  // fourth decimal.
  struct Case {
    int divisions, steps;
  } cases[] = {{16, 4}, {16, 16}, {48, 36}, {7, 5}, {360, 359}, {23, 11}};
  for (const Case& c : cases) {
    ScriptedServices services("0.25");
    Form1 form(services);
    WireWindowEvents(form);
    InitialiseGeneration(form);
    form.ComboType.Select(kCylinder);
    // The divisions are set before the segments, because a segment count above the divisions would
    // raise them: 36 segments against the starting 16 would first change the divisions to 36.
    form.ComboDivisions.Select(2);
    form.Divisions_VScroll.SetValue(BarPosition(form.Divisions_VScroll, c.divisions));
    form.ComboSegments.Select(4);
    form.Segments_VScroll.SetValue(BarPosition(form.Segments_VScroll, c.steps));
    OkButton_Click(form);
    const std::string text = form.RichTextBox.Text();
    // Cuts the faces out of the whole file. The search begins at the line break before the first
    // four-sided face, and adding 2 skips that break.
    const size_t start = text.find("\r\n4 16") + 2;
    const size_t end = text.find("\r\n\r\n0 conditional lines");
    // The extra 2 keeps the line break of the last face, because every line built below ends with
    // one as well.
    std::string expected = text.substr(start, end + 2 - start), actual;
    for (const std::string& line : Texts(CylinderPlainBody(Shape(c.divisions, c.steps))))
      actual += line + "\r\n";
    EXPECT_EQ(actual, expected) << c.divisions << " divisions, " << c.steps << " steps";
  }
}

// The octant has four steps along each side, which makes 4 x 4 = 16 triangles and 3 x 10 = 30
// edges, each with its conditional line. The point 0.7836 0.4393 0.4393 lies on the unit sphere,
// as the squares 0.614 + 0.193 + 0.193 add up to 1. Reversing turns the faces round and leaves the
// lines as they were.
TEST(FamilyBodiesTest, SphereOctantWithItsWorkedPointAndReversedFaces) {
  FamilyShape shape = Shape(16, 2, "", "1-8");
  const std::vector<std::string> body = Texts(SphereBody(shape, 1));
  ASSERT_EQ(body.size(), 16u + 30u);
  EXPECT_EQ(body[1], "3 16 0.9239 0.3827 0 0.7836 0.4393 0.4393 0.9239 0 0.3827");
  EXPECT_EQ(body[16], "5 24 1 0 0 0.9239 0.3827 0 1 0 -0.1 0.9239 0 0.3827");
  shape.reversed = true;
  const std::vector<std::string> reversed = Texts(SphereBody(shape, 1));
  EXPECT_EQ(reversed[1], "3 16 0.9239 0 0.3827 0.7836 0.4393 0.4393 0.9239 0.3827 0");
  EXPECT_EQ(reversed[16], body[16]);
}

// With a count of two the body refers to octants instead of writing faces. At 8 divisions the
// second copy has X negated; at 48 it is turned a quarter about Y, with the same matrix that the
// adapter ring uses for 90 degrees.
TEST(FamilyBodiesTest, SphereCopiesAreMirrorsExceptAtFortyEightDivisions) {
  EXPECT_EQ(Texts(SphereBody(Shape(8, 2, "8\\", "1-4"), 2)),
            (std::vector<std::string>{"1 16 0 0 0 1 0 0 0 1 0 0 0 1 8\\1-8sphe.dat",
                                      "1 16 0 0 0 -1 0 0 0 1 0 0 0 1 8\\1-8sphe.dat"}));
  EXPECT_EQ(Texts(SphereBody(Shape(48, 12, "48\\", "1-4"), 2)),
            (std::vector<std::string>{"1 16 0 0 0 1 0 0 0 1 0 0 0 1 48\\1-8sphe.dat",
                                      "1 16 0 0 0 0 0 -1 0 1 0 1 0 0 48\\1-8sphe.dat"}));
}

// Newell's normal of a face: for CCW the right-hand normal.
Point3 Normal(const std::vector<Point3>& p) {
  // The sums build on Point3's default values, which have to be zero.
  Point3 n;
  for (size_t i = 0; i < p.size(); ++i) {
    const Point3& a = p[i];
    // The index wraps round so that the last edge, back to the first point, is counted too.
    // Summing over all edges also works for a four-sided face whose rounded corners are not quite
    // in one plane. The result is not scaled to length 1, as only its direction is used.
    const Point3& b = p[(i + 1) % p.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

// The mean of the corners, which tells on which side of the axis or the origin a face lies. The
// list must not be empty.
Point3 Centre(const std::vector<Point3>& p) {
  Point3 c;
  for (const Point3& q : p) c = {c.x + q.x / p.size(), c.y + q.y / p.size(), c.z + q.z / p.size()};
  return c;
}

// Under CCW the right-hand normal of every face points outwards for the
// cylinders and the sphere, and to -y for the flat pieces, as the disc's do.
TEST(FamilyBodiesTest, FacesPointOutwardsOrDownwards) {
  // Outwards measures from the origin and radially from the Y axis, so the height of a cylinder's
  // face doesn't affect the result.
  enum Facing { kOutwards, kRadially, kDownwards };
  // The table calls every body through one signature that takes only the shape, so the sphere
  // comes in through SphereFamilyBody and not through SphereBody, which needs a second argument.
  const struct {
    const char* name;
    BodyRecords (*body)(const FamilyShape&);
    int divisions, steps;
    Facing facing;
  } cases[] = {
      {"cyli2", CylinderPlainBody, 48, 48, kRadially},
      {"cyls", CylinderSlopedBody, 16, 16, kRadially},
      {"cyls 3 of 7", CylinderSlopedBody, 7, 3, kRadially},
      {"cyls2", CylinderSlopedConvexBody, 48, 24, kRadially},
      {"sphe", SphereFamilyBody, 48, 6, kOutwards},
      {"tang", DiscNegativeTangentBody, 48, 48, kDownwards},
      {"tang lo-res", DiscNegativeTangentBody, 8, 8, kDownwards},
      {"tndis", DiscNegativeTruncatedBody, 48, 11, kDownwards},
      {"aring", AdapterRingHiResBody, 48, 48, kDownwards},
  };
  for (const auto& c : cases) {
    for (const bool reversed : {false, true}) {
      FamilyShape shape = Shape(c.divisions, c.steps);
      shape.reversed = reversed;
      int faces = 0;
      for (const BodyRecord& r : c.body(shape)) {
        // Conditional lines and references have no facing side and are passed over.
        if (r.kind != BodyRecord::Kind::Face) continue;
        ++faces;
        const Point3 n = Normal(r.points), m = Centre(r.points);
        // Positive when the face points the way its kind should under CCW; for the flat pieces
        // that is simply the normal's share towards -y.
        const double along = c.facing == kDownwards  ? -n.y
                             : c.facing == kRadially ? n.x * m.x + n.z * m.z
                                                     : n.x * m.x + n.y * m.y + n.z * m.z;
        // Reversed faces must give the opposite sign. The comparison is strict, so a face without
        // area, whose normal is zero, fails as well.
        EXPECT_GT(reversed ? -along : along, 0)
            << c.name << (reversed ? " CW" : "") << " face " << BodyRecordText(r, ".");
      }
      // A body that yielded no faces would otherwise pass without a single check.
      EXPECT_GT(faces, 0) << c.name;
    }
  }
}

}  // namespace
}  // namespace quillon::testing
