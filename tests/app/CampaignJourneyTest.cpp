// The way in through the real executable, headless and driven by an input script, from the splash:
// the first launch's intro skipped, Play, the campaign, the level map, the first level run and won,
// and the map again on the next level; the settings file holds the progress.
//
// The level's target comes from the tester's shortcut in the store, so that a runner who never
// swipes reaches it before the yard stops it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CommandOutput.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFolder.h"

namespace app {
namespace {

using engine::testing::StoreFolder;

/// The middle of the mode panel's campaign button on a 540x960 screen, pixels from the bottom-left.
constexpr int kCampaignX = 270;
constexpr int kCampaignY = 486;

std::string RunHeadless(const std::filesystem::path& data, const std::filesystem::path& script,
                        double seconds) {
  const std::string command = std::string("'") + SWITCHYARD_EXE + "' --headless --seconds " +
                              std::to_string(seconds) + " --script '" + script.string() + "' --data-dir '" +
                              data.string() + "' 2>/dev/null";
  return testing::CommandOutput(command);
}

std::string Stored(const std::filesystem::path& file, const char* key) {
  const auto rows =
      StoreFolder::Query(file, (std::string("SELECT v FROM kv WHERE k = '") + key + "'").c_str());
  return rows.empty() ? "<absent>" : rows.front();
}

/// The whole number after "name": in the summary, or -1.
int Field(const std::string& summary, const std::string& name) {
  const std::string label = "\"" + name + "\":";
  const std::size_t at = summary.find(label);
  return at == std::string::npos ? -1 : std::atoi(summary.c_str() + at + label.size());
}

TEST(CampaignJourney, FromTheSplashThroughTheMenuIntoTheFirstLevelWonAndBackToTheMap) {
  StoreFolder folder;
  const auto data = folder.path() / "data";
  {
    engine::SettingsStore seed(data / "settings.db");
    seed.SetInt("DebugDistance", 50);
    seed.Save();
  }
  const auto script = folder.path() / "script.txt";
  std::ofstream(script)
      << "# the splash hands over at 4 s; the menu's loading screen at 8 s starts the intro\n"
         "8.5  key Return    # skips the intro\n"
         "9.5  key Return    # Play: the mode panel\n"
         "10.0 press "
      << kCampaignX << " " << kCampaignY << "\n10.05 release " << kCampaignX << " " << kCampaignY
      << "   # the campaign\n"
         "16.0 key Return    # the level map's Play: the goal and the tap-to-start\n"
         "16.5 key Return    # the tap to start\n";

  const std::string summary = RunHeadless(data, script, 45);
  SCOPED_TRACE(summary);
  EXPECT_NE(summary.find("\"scene\":\"mainlv\""), std::string::npos);
  EXPECT_EQ(Field(summary, "runs"), 1);
  EXPECT_EQ(Field(summary, "score"), 0) << "the play scene loaded again after the win";
  EXPECT_NE(summary.find("\"deaths\":[]"), std::string::npos) << "won, not lost";
  const auto file = data / "settings.db";
  EXPECT_EQ(Stored(file, "Level"), "1");
  EXPECT_EQ(Stored(file, "Mode"), "Distance");
  EXPECT_EQ(Stored(file, "Start"), "1");
  EXPECT_EQ(Stored(file, "TimeLine"), "1");
  EXPECT_EQ(Stored(file, "coin"), std::to_string(Field(summary, "banked"))) << "the level's coins are banked";
}

}  // namespace
}  // namespace app
