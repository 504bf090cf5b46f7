// The obstacle catalogue and the group layouts built from it at scene start.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fixtures/TrackFixture.h"
#include "game/track/Makesupway.h"

namespace game {
namespace {

using Style = Makesupway::stylecreate;
using testing::TrackFixture;

/// The object the catalogue created last in group 20 (which no layout uses), or null.
engine::GameObject* LastIn20(Makesupway& track, std::size_t before) {
  // Groups are numbered from 1 in the names passed to createemty and from 0 in the array, so
  // "mapemty20" is index 19.
  auto& group = track.mapemty[19];
  // The size taken before the request tells a new object from one left by an earlier request;
  // without it, a request that creates nothing would return the previous object.
  return group.size() > before ? group.back().get() : nullptr;
}

TEST(ObstacleCatalogue, PlacesEachKindAtItsLaneAndHeight) {
  struct Case {
    const char* name;
    Style style;
    bool creates;
    engine::Vec3 at;  // z is the request's
  };
  // A request moves locationemty even when nothing is created, as with the plain bridge and the
  // poles. Poles know only two places: -1.25 for the left lane, 1.25 for the other two.
  const Case cases[] = {
      {"makeembars_smore", Style::left, true, {-2.5f, 0.5f, 0}},
      {"makeembars_smore", Style::righ, true, {2.5f, 0.5f, 0}},
      {"makeembars_big", Style::betten, true, {0, 1.4f, 0}},
      {"makeembars_biger", Style::left, true, {-2.5f, 2.0f, 0}},
      // Bridges stand on the centre line whatever the lane; the middle lane puts them lower.
      {"makeembridgeleft", Style::left, true, {0, 6.0f, 0}},
      {"makeembridgeleft", Style::betten, true, {0, 2.4f, 0}},
      {"makeembridgerigh", Style::righ, true, {0, 6.0f, 0}},
      {"makeembridge", Style::betten, false, {0, 2.4f, 0}},
      {"powerpoles", Style::left, false, {-1.25f, 2.0f, 0}},
      {"powerpoles", Style::betten, false, {1.25f, 2.0f, 0}},
      {"powerpoles", Style::righ, false, {1.25f, 2.0f, 0}},
  };
  TrackFixture game;
  Makesupway& track = game.track();
  for (const Case& c : cases) {
    // The 9s belong to no lane or height in the table, so an x or y that the request fails to set
    // shows up. The z of 500 has to come through untouched.
    track.locationemty = {9, 9, 500};
    const std::size_t before = track.mapemty[19].size();
    track.createemty(c.name, c.style, "mapemty20");
    const engine::Vec3 expected{c.at.x, c.at.y, 500};
    EXPECT_EQ(track.locationemty, expected) << c.name << " " << static_cast<int>(c.style);
    engine::GameObject* made = LastIn20(track, before);
    ASSERT_EQ(made != nullptr, c.creates) << c.name;
    if (made) {
      EXPECT_EQ(made->transform().position(), expected) << c.name;
    }
  }
}

// The train sets its own x but no height, so it takes over the y that the last request left in
// locationemty. The order of requests in a layout therefore decides how high its trains stand.
TEST(ObstacleCatalogue, TheMovingTrainKeepsTheHeightOfTheRequestBeforeIt) {
  struct Case {
    const char* before;
    float height;
  };
  const Case cases[] = {{"powerpoles", 2.0f}, {"makeembars_big", 1.4f}, {"makeembars_biger", 2.0f}};
  TrackFixture game;
  Makesupway& track = game.track();
  for (const Case& c : cases) {
    // Asks for the earlier kind outside group 20, only for the height it leaves behind. Its lane
    // is left, so the train's x of 0 below must come from the train's own request.
    track.createemty(c.before, Style::left, "nomap");
    const std::size_t before = track.mapemty[19].size();
    track.createemty("makeemtyshipdiemuving", Style::betten, "mapemty20");
    engine::GameObject* train = LastIn20(track, before);
    ASSERT_NE(train, nullptr);
    EXPECT_FLOAT_EQ(train->transform().position().y, c.height) << "after " << c.before;
    EXPECT_FLOAT_EQ(train->transform().position().x, 0);
    EXPECT_NE(train->transform().Find("tauchetdi"), nullptr) << "the part that drives";
  }
}

TEST(ObstacleCatalogue, UnknownNamesAndStylesChangeNothingOrBelongToNoGroup) {
  TrackFixture game;
  Makesupway& track = game.track();
  track.locationemty = {1, 2, 3};
  track.createemty("makeembars_biger", static_cast<Style>(7), "mapemty20");
  EXPECT_FLOAT_EQ(track.locationemty.x, 1) << "a style outside the lanes keeps x";
  EXPECT_FLOAT_EQ(track.locationemty.y, 2.0f);
  track.createemty("makeembridgerigh", static_cast<Style>(-1), "mapemty20");
  EXPECT_EQ(track.locationemty, engine::Vec3(1, 2.0f, 3)) << "and a bridge's height too";
  // Counted after the two odd styles above, so whatever they added to the group does not matter;
  // from here on the size must not change.
  const std::size_t in20 = track.mapemty[19].size();
  track.createemty("nothing", Style::left, "mapemty20");
  EXPECT_EQ(track.locationemty, engine::Vec3(1, 2.0f, 3));
  EXPECT_EQ(track.mapemty[19].size(), in20);
  const int objects = game.scene().objectCount();
  // There are twenty groups, so "mapemty21" matches none: the object is still created in the
  // scene, but no group list holds it.
  track.createemty("makeembars_smore", Style::left, "mapemty21");
  EXPECT_EQ(track.mapemty[19].size(), in20);
  EXPECT_GT(game.scene().objectCount(), objects) << "created, in no group";
}

TEST(ObstacleCatalogue, BigBarrierZeroWaitsForLevelThreeAndLevelsBeyondTheSmallBarriersStillPlaceOne) {
  // Covers both sides of the step at level 3, a level past the small barriers and a negative one.
  // Each level needs its own scene because the setting is written while the fixture is being
  // built.
  for (const int level : {0, 2, 3, 45, -4}) {
    TrackFixture game([level](engine::SettingsStore& s) {
      testing::SeenFirstRun(s);
      s.SetInt("Level", level);
    });
    Makesupway& track = game.track();
    int firstTemplate = 0;
    // The barrier is picked at random, so one draw proves nothing. Over 200 draws the first one
    // must be absent below level 3 and turn up more than 30 times from there on.
    for (int i = 0; i < 200; ++i) {
      const std::size_t before = track.mapemty[19].size();
      track.createemty("makeembars_big", Style::left, "mapemty20");
      engine::GameObject* big = LastIn20(track, before);
      ASSERT_NE(big, nullptr);
      // Only the first big barrier has the low bar.
      if (big->transform().Find("lowbar")) ++firstTemplate;
    }
    if (level < 3) {
      EXPECT_EQ(firstTemplate, 0) << "level " << level;
    } else {
      EXPECT_GT(firstTemplate, 30) << "level " << level;
    }
    // The group has grown by the 200 barriers above, so the size has to be taken again.
    const std::size_t before = track.mapemty[19].size();
    track.createemty("makeembars_smore", Style::betten, "mapemty20");
    EXPECT_NE(LastIn20(track, before), nullptr) << "level " << level;
    // The warning is expected for 45 and -4 and not for 0, 2 and 3. The check before it shows that
    // a barrier is placed in either case.
    EXPECT_EQ(game.LogContains("no small barrier template"), level < 0 || level >= 30) << level;
  }
}

TEST(ObstacleCatalogue, TheLayoutsBuildEveryGroupOnceAndRegisterGroupsOneToSixteen) {
  TrackFixture game;
  game.Step(3.0);  // the chain has run; the groups are not yet hidden
  Makesupway& track = game.track();
  // Objects per group from the layouts (groups 4 and 6 are the scene's own).
  const std::size_t sizes[] = {5, 6, 3, 4, 9, 5, 3, 2, 3, 4, 13, 4, 2, 5, 1, 0, 1, 0, 0, 0};
  std::size_t registered = 0;
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(track.mapemty[static_cast<std::size_t>(n - 1)].size(), sizes[n - 1]) << "group " << n;
    if (n <= 16) registered += sizes[n - 1];
  }
  EXPECT_EQ(track.allemty.size(), registered) << "group 17 is built but never registered";
  // Each group keeps its layout's shape: rows 8 apart from its base.
  const auto& group11 = track.mapemty[10];
  // The first object stands in row 1, so the base lies 8 before it, and row 8 is at base + 8 * 8.
  const float base = group11.front()->transform().position().z - 8;
  EXPECT_FLOAT_EQ(group11.back()->transform().position().z, base + 64) << "row 8";
  EXPECT_LT(base, -50) << "built far behind the start";
  // In layout 7 the trains follow the power poles: 2.0 high; in layout 2 a big barrier: 1.4.
  EXPECT_FLOAT_EQ(track.mapemty[6].back()->transform().position().y, 2.0f);
  // These heights are carried over from the request before the train, so reordering the requests
  // inside a layout changes them.
  EXPECT_FLOAT_EQ(track.mapemty[1].back()->transform().position().y, 1.4f);
  // The height even passes from one layout to the next: group 14 opens at the 2.0 that layout 13
  // left, so the layouts have to be built in this order.
  EXPECT_FLOAT_EQ(track.mapemty[13].front()->transform().position().y, 2.0f)
      << "after layout 13's high barrier";
}

}  // namespace
}  // namespace game
