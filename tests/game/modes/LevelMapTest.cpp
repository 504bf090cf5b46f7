// The level map's redraw: completed levels, the current one, the progress bar and its percentage.
#include <gtest/gtest.h>

#include <string>

#include "CampaignGame.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiSprites.h"
#include "game/modes/MapManagment.h"

namespace game {
namespace {

using testing::CampaignGame;

// Opens the level map for a stored level and compares its thirty buttons, percentage and progress
// bar with that level, then leaves the map by both ways out. Every case builds a new game with its
// level already in the store.
TEST(LevelMap, TheStoredLevelIsDrawnWithItsShareOfTheCampaign) {
  struct Case {
    int level;
    int current;  // -1: none, all completed
    const char* percentage;
    float fill;
  };
  // The percentage is cut, not rounded: 29 of 30 is 96.67 and reads "96%", while the bar keeps the
  // exact fraction. Levels outside the campaign are clamped, so -4 draws like 0 and 57 like 30.
  const Case cases[] = {
      {0, 0, "0%", 0},  {1, 1, "3%", 1 / 30.0f}, {15, 15, "50%", 0.5f}, {29, 29, "96%", 29 / 30.0f},
      {-4, 0, "0%", 0}, {30, -1, "100%", 1},     {57, -1, "100%", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    CampaignGame game({.level = c.level});
    game.ToTheMap();
    const MapManagment& map = *game.FindComponent<MapManagment>();
    ASSERT_EQ(map.levelButton.size(), 30u);
    // With current at -1 all thirty count as completed, and no index equals -1, so no button is
    // drawn as current or animated.
    const int completed = c.current < 0 ? 30 : c.current;
    for (int i = 0; i < 30; ++i) {
      const engine::Image& button = *map.levelButton[static_cast<std::size_t>(i)];
      const auto& expected = i < completed    ? UiSprites::LevelPlayed()
                             : i == c.current ? UiSprites::LevelCurrent()
                                              : UiSprites::LevelAhead();
      EXPECT_EQ(button.sprite, expected) << "level " << i + 1;
      EXPECT_EQ(button.gameObject().GetComponent<engine::Animator>()->enabled(), i == c.current)
          << "only the current level's button moves";
    }
    EXPECT_EQ(map.percentageText->text, c.percentage);
    EXPECT_FLOAT_EQ(map.fillerImage->fillAmount(), c.fill);
  }
}

TEST(LevelMap, BackGoesToTheMenuAndPlayShowsTheLevelsGoalOverTheTapToStart) {
  {
    // The inner block ends this game before the next one is built.
    CampaignGame game({.level = 3});
    game.ToTheMap();
    game.PressKey(engine::Key::Escape);
    EXPECT_EQ(game.scene().name(), "MainMenu");
  }
  CampaignGame game({.level = 3});
  game.ToTheMap();
  ASSERT_TRUE(game.Click("MapClose"));
  EXPECT_FALSE(game.Shown("levelMap"));
  EXPECT_TRUE(game.Shown("tabToStart"));
  EXPECT_TRUE(game.Shown("showInstructionPanel"));
  // Level 3 is a distance level, so its goal is given in metres.
  EXPECT_EQ(game.distance().instructionText->text, "Reach 2500 Meters");
}

}  // namespace
}  // namespace game
