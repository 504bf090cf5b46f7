/*
 * Checks that a runtime's settings store is open for the whole life of its scene, from the first
 * Awake to the last OnDestroy, and that its values reach the next launch. CoinReader touches the
 * store at both ends, and the tests then look at the component, the store or the database file.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreFolder.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

using engine::testing::RuntimeFixture;
using engine::testing::StoreFolder;

/// Reads the coins when it wakes and leaves a note in the store when it is destroyed.
class CoinReader : public Behaviour {
 public:
  void Awake() override { seen = SettingsStore::Current().GetInt("coin"); }
  void OnDestroy() override { SettingsStore::Current().SetInt("goodbye", seen + 1); }
  // No test stores -1, so another value shows that Awake has run.
  int seen = -1;
};

RuntimeFixture::Options ReaderScene() {
  RuntimeFixture::Options options;
  options.buildList = {
      {"reader", [](Scene& scene) { scene.CreateObject("reader").AddComponent<CoinReader>(); }}};
  return options;
}

TEST(RuntimeStore, SeededValuesAreThereWhenTheSceneWakes) {
  RuntimeFixture::Options options = ReaderScene();
  options.seedStore = [](SettingsStore& store) { store.SetInt("coin", 250); };
  RuntimeFixture game(std::move(options));
  EXPECT_EQ(game.FindComponent<CoinReader>()->seen, 250);
  EXPECT_EQ(&SettingsStore::Current(), &game.store());
  EXPECT_EQ(game.store().file(), game.dataPath() / "settings.db");
  EXPECT_TRUE(game.store().persistent());
}

TEST(RuntimeStore, WritesOfTheLastOnDestroyAreCommittedWhenTheRuntimeEnds) {
  StoreFolder folder;
  {
    // The inner block ends the runtime before the file is queried: OnDestroy writes 4 + 1 = 5 and
    // the store commits it. The folder is declared outside so that it outlives both launches.
    RuntimeFixture::Options options = ReaderScene();
    options.seedStore = [](SettingsStore& store) { store.SetInt("coin", 4); };
    options.dataPath = folder.path();
    RuntimeFixture game(std::move(options));
    game.StepFrames(3);
  }
  EXPECT_EQ(StoreFolder::Query(folder.store(), "SELECT v FROM kv WHERE k = 'goodbye'"),
            std::vector<std::string>{"5"});

  // This launch has no seed, so the 4 can only come from the file.
  RuntimeFixture::Options relaunch = ReaderScene();
  relaunch.dataPath = folder.path();
  RuntimeFixture game(std::move(relaunch));
  EXPECT_EQ(game.FindComponent<CoinReader>()->seen, 4);
}

}  // namespace
}  // namespace engine
