/*
 * Sets up the play scene from the stored mode and level. A campaign level activates the one object
 * that carries its kind's controller, while the endless run starts a routine that keeps changing
 * the scenery. Both put textures on through ApplySet and Put, which skip an absent material or a
 * set without an entry.
 */
#include "game/modes/LevelManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/modes/CampaignMode.h"
#include "game/modes/LevelTable.h"
#include "game/ui/StoredKeys.h"

namespace game {

namespace {

int StoredLevel() {
  return engine::SettingsStore::Current().GetInt(storedkey::Level);
}

void Show(const engine::Handle<engine::GameObject>& object) {
  if (engine::GameObject* o = object.get()) {
    o->SetActive(true);
  } else {
    engine::Log::Write("LevelManager: the level's controller is missing from the scene");
  }
}

void Put(const std::shared_ptr<engine::Material>& material, const std::vector<engine::TextureRef>& textures,
         int set, const char* what) {
  if (!material) return;
  // Each array is checked on its own, so a shorter one leaves just its own material unchanged.
  if (set < 0 || set >= static_cast<int>(textures.size())) {
    engine::Log::Write(std::string("LevelManager: no ") + what + " texture " + std::to_string(set));
    return;
  }
  // Changes the shared material in place, so everything drawn with that same material changes at
  // once.
  material->texture = textures[static_cast<std::size_t>(set)];
}

}  // namespace

void LevelManager::Start() {
  if (!CampaignMode()) {
    StartRoutine(ChangeTextureWithTime());
  } else {
    switch (leveltable::KindOf(StoredLevel())) {
      case leveltable::Kind::Distance:
        Show(DistanceLevelManager);
        break;
      case leveltable::Kind::Rescue:
        Show(RescueLevelManager);
        break;
      case leveltable::Kind::Monster:
        Show(MonsterLevelManager);
        break;
      case leveltable::Kind::None:
        break;
    }
  }
  // The endless run shows the saved campaign level's scenery until its cycle begins.
  const int set = leveltable::TextureSetOf(StoredLevel());
  // A level outside the table gives -1, and the materials then keep the textures they have.
  if (set >= 0) ApplySet(set);
  // The cycle routine reads index only after its first wait, so setting it after the routine has
  // started is early enough.
  index = 0;
}

void LevelManager::ApplySet(int set) {
  Put(floorMaterial, floorTexture, set, "floor");
  Put(forestMaterial, forestTexture, set, "forest");
  Put(cubewarldMaterial, cubewarldTexture, set, "building");
}

engine::Routine LevelManager::ChangeTextureWithTime() {
  for (;;) {
    // Waiting first keeps the starting scenery for a full 60 s. Set 0 then comes at 60 s and set 1
    // at 120 s; with four floor textures, set 0 returns at 300 s.
    co_await engine::WaitForSeconds(kCycleSeconds);
    ApplySet(index);
    index += 1;
    if (index >= static_cast<int>(floorTexture.size())) index = 0;
  }
}

}  // namespace game
