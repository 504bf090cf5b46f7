/*
 * Checks where rectangles end up on screen, for anchored rects under a scaled canvas and for the
 * children of a grid. Each test builds a small scene in a RuntimeFixture, asks
 * RectTransform::Place for the resulting rects and compares them with values worked out by hand.
 * Rects are in screen pixels with the origin at the bottom-left and y pointing up. The grid tests
 * step a frame before they measure, because the group positions its children during a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

using namespace uitest;

// The tolerance is there because scales such as 4 / 3 leave float results slightly off the exact
// thirds.
void ExpectRect(const Rect& r, const Rect& expected) {
  EXPECT_NEAR(r.x, expected.x, 1e-3);
  EXPECT_NEAR(r.y, expected.y, 1e-3);
  EXPECT_NEAR(r.width, expected.width, 1e-3);
  EXPECT_NEAR(r.height, expected.height, 1e-3);
}

// One screen size and match value, with the expected screen rects as bottom-left corner and size.
struct ScreenCase {
  int width, height;
  float match;
  Rect corner, inset, card;
};

// A layout made for 540 x 960: "corner" is 100 x 50 units, 10 units in from the top-right corner;
// "inset" stretches inside it with 10 units of margin; "card" (20 x 10, scaled 1.5 by its transform)
// sits at its centre. The canvas scale is 2^lerp(log2(W / 540), log2(H / 960), match).
TEST(RectLayout, FollowsTheCanvasScaleAtEachScreenSize) {
  // At scale 1 the corner's top-right is at (530, 950), so its bottom-left is (430, 900). The
  // card's centre is the corner's, (480, 925), and its scaled size 30 x 15, which puts it at (465,
  // 917.5). At 1080 x 1920 the scale is 2 and all these numbers double.
  const std::vector<ScreenCase> cases = {
      {540, 960, 0, {430, 900, 100, 50}, {440, 910, 80, 30}, {465, 917.5f, 30, 15}},
      {1080, 1920, 0, {860, 1800, 200, 100}, {880, 1820, 160, 60}, {930, 1835, 60, 30}},
      // Landscape, half width half height: sqrt(1280 / 540 × 720 / 960) = 4 / 3.
      {1280,
       720,
       0.5f,
       {1280 - 440 / 3.0f, 640, 400 / 3.0f, 200 / 3.0f},
       {1280 - 400 / 3.0f, 1960 / 3.0f, 320 / 3.0f, 40},
       {1180, 1990 / 3.0f, 40, 20}},
      // Landscape by height alone: 0.75.
      {1280,
       720,
       1,
       {1197.5f, 675, 75, 37.5f},
       {1205, 682.5f, 60, 22.5f},
       {1223.75f, 688.125f, 22.5f, 11.25f}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                 std::to_string(c.match));
    testing::RuntimeFixture game(
        {.buildList =
             {{"ui",
               [&c](Scene& s) {
                 Canvas& canvas = AddCanvas(s, "canvas");
                 canvas.referenceResolution = {540, 960};
                 canvas.matchWidthOrHeight = c.match;
                 RectTransform& corner = AddRect(s, "corner", canvas.transform(), {-10, -10}, {100, 50});
                 // With anchors and pivot all at the top-right, the position (-10, -10) is the
                 // offset between the two top-right corners.
                 corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
                 // Once the anchors span the parent, the size is added to the parent's: 100 - 20
                 // by 50 - 20 gives 80 x 30, with 10 units left on each side.
                 RectTransform& inset = AddRect(s, "inset", corner.transform(), {0, 0}, {-20, -20});
                 inset.anchorMax = {1, 1};
                 RectTransform& card = AddRect(s, "card", corner.transform(), {0, 0}, {20, 10});
                 card.anchorMin = card.anchorMax = {0.5f, 0.5f};
                 // The scale works about the card's centre, so the rect grows evenly around it
                 // instead of shifting.
                 card.transform().SetLocalScale({1.5f, 1.5f, 1});
               }}},
         .screenWidth = c.width,
         .screenHeight = c.height});
    const auto rectOf = [&](const char* path) { return RectTransform::Place(*game.Find(path)).rect; };
    // The canvas covers the whole screen in pixels, whatever its scale.
    ExpectRect(rectOf("canvas"), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
    ExpectRect(rectOf("canvas/corner"), c.corner);
    ExpectRect(rectOf("canvas/corner/inset"), c.inset);
    ExpectRect(rectOf("canvas/corner/card"), c.card);
  }
}

// One grid setup; count goes to constraintCount, and the Flexible case passes 0.
struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  int count;
  TextAnchor alignment;
  std::vector<Vec2> corners;  // bottom-left corner of c0, c1, c3, c4, c5 (c2 is inactive)
};

// A 400 x 300 grid at the screen's bottom-left with 100 x 50 cells, spacing 10 x 5, padding 5 left and
// 8 at the top: columns start at x = 5 + 110 i, rows at 8 + 55 j from the top.
TEST(GridLayout, PlacesActiveChildrenRowByRow) {
  using C = GridLayoutGroup::Constraint;
  // In the first case c0's top is at 300 - 8 = 292, so its bottom is at 242, and the next row is
  // 55 lower at 187. Three columns take 3 x 100 + 2 x 10 = 320 units; a fourth would need 430,
  // more than the 395 available. Centring adds (395 - 320) / 2 = 37.5 to the padding of 5, giving
  // 42.5. At the lower right the columns start at 400 - 320 = 80.
  const std::vector<GridCase> cases = {
      {"three fixed columns",
       C::FixedColumnCount,
       3,
       TextAnchor::UpperLeft,
       {{5, 242}, {115, 242}, {225, 242}, {5, 187}, {115, 187}}},
      // Three columns fit; the 320-wide grid is centred in the 395 units right of the padding.
      {"as many columns as fit, centred",
       C::Flexible,
       0,
       TextAnchor::UpperCenter,
       {{42.5f, 242}, {152.5f, 242}, {262.5f, 242}, {42.5f, 187}, {152.5f, 187}}},
      // Two rows of three: the 320 x 105 grid sits in the bottom-right of the 395 x 292 space.
      {"two fixed rows, bottom right",
       C::FixedRowCount,
       2,
       TextAnchor::LowerRight,
       {{80, 55}, {190, 55}, {300, 55}, {80, 0}, {190, 0}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::RuntimeFixture game(
        {.buildList = {{"ui", [&c](Scene& s) {
                          Canvas& canvas = AddCanvas(s, "canvas");
                          RectTransform& area = AddRect(s, "grid", canvas.transform(), {0, 0}, {400, 300});
                          area.pivot = {0, 0};
                          GridLayoutGroup& grid = area.gameObject().AddComponent<GridLayoutGroup>();
                          grid.cellSize = {100, 50};
                          grid.spacing = {10, 5};
                          grid.padding.left = 5;
                          grid.padding.top = 8;
                          grid.constraint = c.constraint;
                          grid.constraintCount = c.count;
                          grid.childAlignment = c.alignment;
                          for (int i = 0; i < 6; ++i) {
                            // Position and size start out wrong on purpose: a child that the group
                            // failed to place would show up as 1 x 1 near (7, 7).
                            AddRect(s, {'c', static_cast<char>('0' + i)}, area.transform(), {7, 7}, {1, 1});
                          }
                          // An inactive child holds no cell, so c3 moves up into the third one.
                          area.transform().Find("c2")->gameObject().SetActive(false);
                        }}}});
    game.StepFrames(1);
    const char* names[] = {"c0", "c1", "c3", "c4", "c5"};
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(names[i]);
      const Rect r = RectTransform::Place(*game.scene().Find(std::string("canvas/grid/") + names[i])).rect;
      ExpectRect(
          r, {c.corners[static_cast<std::size_t>(i)].x, c.corners[static_cast<std::size_t>(i)].y, 100, 50});
    }
  }
}

TEST(GridLayout, AShownChildTakesItsCellInTheNextFrame) {
  testing::RuntimeFixture game(
      {.buildList = {{"ui", [](Scene& s) {
                        RectTransform& area =
                            AddRect(s, "grid", AddCanvas(s, "canvas").transform(), {0, 0}, {400, 300});
                        area.pivot = {0, 0};
                        GridLayoutGroup& grid = area.gameObject().AddComponent<GridLayoutGroup>();
                        grid.cellSize = {100, 50};
                        grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                        grid.constraintCount = 2;
                        for (const char* name : {"a", "b", "c"})
                          AddRect(s, name, area.transform(), {0, 0}, {1, 1});
                        area.transform().Find("b")->gameObject().SetActive(false);
                      }}}});
  game.StepFrames(1);
  const auto cornerOf = [&](const char* name) { return RectTransform::Place(*game.Find(name)).rect.min(); };
  // Only a and c have cells, so c is in the second column of the top row, whose bottom is at 300 -
  // 50 = 250.
  EXPECT_EQ(cornerOf("c"), Vec2(100, 250));
  EXPECT_EQ(game.FindComponent<GridLayoutGroup>()->preferredSize(), Vec2(200, 50));
  game.scene().Find("canvas/grid")->transform().Find("b")->gameObject().SetActive(true);
  game.StepFrames(1);
  // With b back in sibling order between a and c, c wraps to a second row and the preferred height
  // doubles.
  EXPECT_EQ(cornerOf("b"), Vec2(100, 250));
  EXPECT_EQ(cornerOf("c"), Vec2(0, 200));
  EXPECT_EQ(game.FindComponent<GridLayoutGroup>()->preferredSize(), Vec2(200, 100));
}

}  // namespace
}  // namespace engine
