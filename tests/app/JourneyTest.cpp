// A whole run through the real executable, headless and driven by an input script: the scene loads,
// Return taps the start, the runner dies, continues for its one key, dies again, the player declines,
// the results bank the coins and the scene reloads; the settings file holds the outcome.
//
// When the runner dies depends on the yard, so the test first finds each death by running the same
// script for longer and longer (a run is exactly repeatable), then answers it half a second later.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommandOutput.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFolder.h"

namespace app {
namespace {

using engine::testing::StoreFolder;

constexpr int kFrameRate = 60;
/// The save-me offer shows a quarter of a second after a death; it is answered a little later.
constexpr double kAnswerAfter = 0.6;
/// The "No thanks" button of the save-me panel on a 540x960 screen, in pixels from the bottom-left.
constexpr int kDeclineX = 270;
constexpr int kDeclineY = 205;

struct Journey {
  std::filesystem::path folder;
  std::vector<std::string> script{"0.1 key Return"};

  /// The JSON summary of a headless run of `seconds` on a fresh data folder holding one key and 50
  /// coins.
  std::string Run(double seconds) const {
    const auto data = folder / "run";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
      engine::SettingsStore seed(data / "settings.db");
      seed.SetInt("key", 1);
      seed.SetInt("coin", 50);
      seed.Save();
    }
    const auto file = folder / "script.txt";
    std::ofstream out(file);
    for (const std::string& line : script)
      out << line << "\n";
    out.close();
    const std::string command = std::string("'") + SWITCHYARD_EXE + "' --headless --scene mainlv --seconds " +
                                std::to_string(seconds) + " --script '" + file.string() + "' --data-dir '" +
                                data.string() + "' 2>/dev/null";
    return testing::CommandOutput(command);
  }

  bool AliveAt(int frame) const {
    return Run(static_cast<double>(frame) / kFrameRate).find("\"alive\":true") != std::string::npos;
  }

  /// The first frame after `from` at which the run is over (the runner dead, no offer answered):
  /// searched by halves over the frames up to `from` plus two minutes.
  int DeathAfter(int from) const {
    int alive = from;
    int dead = from + 120 * kFrameRate;
    if (!AliveAt(alive) || AliveAt(dead)) return -1;
    while (dead - alive > 1) {
      const int middle = (alive + dead) / 2;
      (AliveAt(middle) ? alive : dead) = middle;
    }
    return dead;
  }
};

/// The whole number after "name": in the summary (the first such field), or -1.
int Field(const std::string& summary, const std::string& name, std::size_t from = 0) {
  const std::string label = "\"" + name + "\":";
  const std::size_t at = summary.find(label, from);
  return at == std::string::npos ? -1 : std::atoi(summary.c_str() + at + label.size());
}

/// The scores of the deaths listed in the summary, in order.
std::vector<int> DeathScores(const std::string& summary) {
  std::vector<int> scores;
  const std::size_t begin = summary.find("\"deaths\":[");
  const std::size_t end = summary.find(']', begin);
  for (std::size_t at = summary.find("\"score\":", begin); begin != std::string::npos && at < end;
       at = summary.find("\"score\":", at + 1))
    scores.push_back(Field(summary, "score", at));
  return scores;
}

/// An integer the settings file holds, read as any other program would read it.
int StoredInt(const std::filesystem::path& file, const char* key) {
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT v FROM kv WHERE k = ?", -1, &query, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return value;
}

std::string At(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", seconds);
  return text;
}

TEST(Journey, DieContinueForAKeyDieAgainDeclineAndTheSceneReloadsWithTheCoinsBanked) {
  StoreFolder folder;
  Journey journey{folder.path()};

  const int firstDeath = journey.DeathAfter(kFrameRate);
  ASSERT_GT(firstDeath, 0) << "a runner left alone dies within two minutes";
  const double continueAt = static_cast<double>(firstDeath) / kFrameRate + kAnswerAfter;
  journey.script.push_back(At(continueAt) + " key Return");  // the offer's main button: use the key
  const int secondDeath = journey.DeathAfter(static_cast<int>(continueAt * kFrameRate) + kFrameRate);
  ASSERT_GT(secondDeath, 0) << "continued, it dies again";
  const double declineAt = static_cast<double>(secondDeath) / kFrameRate + kAnswerAfter;
  journey.script.push_back(At(declineAt) + " press " + std::to_string(kDeclineX) + " " +
                           std::to_string(kDeclineY));
  journey.script.push_back(At(declineAt + 0.05) + " release " + std::to_string(kDeclineX) + " " +
                           std::to_string(kDeclineY));

  // The results stay a second, the replay waits 3 more, then the scene loads again.
  const std::string summary = journey.Run(declineAt + 6);
  SCOPED_TRACE(summary);
  EXPECT_NE(summary.find("\"scene\":\"mainlv\""), std::string::npos);
  EXPECT_EQ(Field(summary, "runs"), 1);
  EXPECT_EQ(Field(summary, "continues"), 1);
  const std::vector<int> scores = DeathScores(summary);
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_GE(scores[1], scores[0]) << "the continued run kept its score";
  EXPECT_EQ(Field(summary, "score"), 0) << "a fresh scene";
  const int banked = Field(summary, "banked");
  EXPECT_GT(banked, 0) << "coins were picked up on the way";

  const auto file = journey.folder / "run" / "settings.db";
  EXPECT_EQ(StoredInt(file, "key"), 0) << "the one key paid the first continue";
  EXPECT_EQ(StoredInt(file, "coin"), 50 + banked);
  EXPECT_EQ(StoredInt(file, "coinmuving"), scores[1]) << "the best score is the run's";
}

}  // namespace
}  // namespace app
