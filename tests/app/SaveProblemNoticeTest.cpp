/*
 * Plays the real scene on a settings file that cannot be written and follows the on-screen notice
 * and the stderr messages until saving works again. A first store fills the file, a chmod makes it
 * read-only, and only then does the game open it. One game instance lives through the failure, a
 * scene reload, a failed retry and the recovery. The file is reopened at the end to see what was
 * really kept.
 */
#include "app/SaveProblemNotice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFolder.h"
#include "fixtures/RuntimeFixture.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/BuildList.h"

namespace app {
namespace {

using engine::testing::RuntimeFixture;
using engine::testing::StoreFolder;

int Occurrences(const std::string& text, const std::string& part) {
  // The search resumes one character after each match, so overlapping matches count too.
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(SaveProblemNotice, AReadOnlyStoreIsPlayedOnItsValuesAndThePlayerIsToldOnce) {
  StoreFolder folder;
  folder.RunAsOwner([&] {
    {
      // The store is closed before the chmod, so both values are on disk while the file can still
      // be written.
      engine::SettingsStore store(folder.store());
      store.SetString("nowcharacter", "nvgau");
      store.SetInt("coin", 250);
    }
    chmod(folder.store().c_str(), 0444);
    ::testing::internal::CaptureStderr();
    {
      RuntimeFixture game(RuntimeFixture::Options{
          .buildList = game::BuildList(), .scene = "mainlv", .dataPath = folder.path()});
      // The reference is used again after LoadScene below, so the notice has to outlive the scene
      // it was created in.
      SaveProblemNotice& notice = SaveProblemNotice::Create(game.scene());
      game.StepFrames(1);
      // The stored character and coins, not the first-run ones.
      ASSERT_TRUE(game::Playermuving::player);
      ASSERT_TRUE(game::Playermuving::player->playermodol);
      EXPECT_EQ(game::Playermuving::player->playermodol->name, "nvgau");
      EXPECT_EQ(game.store().GetInt("coin"), 250);
      EXPECT_EQ(notice.shownText(),
                "Progress cannot be saved: the saved data is read-only. The game keeps trying.");

      // The banner stays over the next scene, and the retries say nothing more.
      engine::SceneManager::LoadScene("mainlv");
      game.StepFrames(3);
      game.store().SetInt("coin", 260);
      // A second failed save: the banner must stay, while stderr must still hold a single message
      // at the end.
      game.store().Save();
      game.StepFrames(1);
      EXPECT_FALSE(notice.shownText().empty());

      // The same open store has to recover once the file is writable, without restarting the game.
      chmod(folder.store().c_str(), 0644);
      game.store().SetInt("coin", 270);
      game.store().Save();
      game.StepFrames(1);
      EXPECT_EQ(notice.shownText(), "");
    }
    // Read after the game is destroyed, so anything it prints while shutting down is counted as
    // well.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Occurrences(said, "progress cannot be saved: the saved data is read-only"), 1) << said;
    EXPECT_EQ(Occurrences(said, "progress is saved again"), 1) << said;
    engine::SettingsStore reopened(folder.store());
    EXPECT_EQ(reopened.GetInt("coin"), 270);
  });
}

}  // namespace
}  // namespace app
