#pragma once
// The play scene in a campaign level, its yard empty, for the level director's and the level
// controllers' tests:
//
//   CampaignGame game({.level = 2, .target = 30});  // level 3, every distance target 30 metres
//   game.StartLevel();                               // map, Play, tap to start, on until the pace is up
//   game.distance().LevelComplete();
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "fixtures/GameFixture.h"
#include "game/modes/DistanceLevelManager.h"
#include "game/modes/LevelManager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/mainlv/MainlvScene.h"
#include "game/ui/StoredKeys.h"

namespace game::testing {

struct Campaign {
  int level = 0;
  /// nullptr: never stored.
  const char* mode = "Distance";
  /// Every distance level's target, in place of the scene's.
  std::optional<int> target{};
  std::function<void(engine::SettingsStore&)> also{};
};

class CampaignGame : public GameFixture {
 public:
  explicit CampaignGame(Campaign campaign) : GameFixture(Setup(std::move(campaign))) {}

  LevelManager& director() const { return *FindComponent<LevelManager>(); }
  DistanceLevelManager& distance() const {
    return *director().DistanceLevelManager->GetComponent<DistanceLevelManager>();
  }
  bool Shown(std::string_view name) const { return Find(name) != nullptr; }

  /// Through the loading bar to the level map.
  void ToTheMap() {
    if (!StepUntil([this] { return Shown("levelMap"); }, 8)) throw std::logic_error("the map never showed");
  }
  /// The map's Play, then the tap-to-start, then on through the opening until the pace is up.
  void StartLevel() {
    ToTheMap();
    PressKey(engine::Key::Return);
    StartRun();
  }

 private:
  static Options Setup(Campaign campaign) {
    std::vector<engine::SceneEntry> list = BuildList();
    for (engine::SceneEntry& entry : list) {
      if (entry.name != kMainlvSceneName) continue;
      entry.build = [target = campaign.target](engine::Scene& scene) {
        BuildMainlv(scene, MainlvOptions{.emptyYard = true});
        if (!target) return;
        auto* level = scene.FindObjectOfType<LevelManager>()
                          ->DistanceLevelManager->GetComponent<DistanceLevelManager>();
        for (int& metres : level->Distance)
          metres = *target;
      };
    }
    return {.buildList = std::move(list),
            .scene = std::string(kMainlvSceneName),
            .seedStore = [campaign](engine::SettingsStore& s) {
              s.SetInt(storedkey::Level, campaign.level);
              if (campaign.mode) s.SetString(storedkey::Mode, campaign.mode);
              if (campaign.also) campaign.also(s);
            }};
  }
};

}  // namespace game::testing
