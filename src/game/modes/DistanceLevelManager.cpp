/*
 * Runs a distance level from its goal text to its end. OnEnable starts one endless spawner routine
 * picked by level range, while Update polls the run's distance and places the gate once, guarded
 * by door. Entering the gate leads to LevelComplete, which lets only the first call through and
 * starts WaitLevelComplete; that routine stops play, stores the next level and ends the run
 * through UImanager. The stored level is read anew at each use, so after the finish it already
 * names the next level.
 */
#include "game/modes/DistanceLevelManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/runner/Playermuving.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

/// One step of the lightning: the light on or off and the camera rolled by `roll` degrees from the
/// controller's own orientation.
struct Flash {
  bool light;
  float roll;
};
constexpr Flash kFlashCycle[] = {{false, 1}, {true, 2}, {false, 0}, {true, -1}, {false, -2}};
constexpr int kFlashCycles = 5;
constexpr float kFlashStep = 0.1f;

}  // namespace

int DistanceLevelManager::StoredLevel() {
  return engine::SettingsStore::Current().GetInt(storedkey::Level);
}

// Has to pass before Distance is indexed: a negative level cast to size_t would become a huge
// index.
bool DistanceLevelManager::HasTarget(int level) const {
  return level >= 0 && level < static_cast<int>(Distance.size());
}

void DistanceLevelManager::OnEnable() {
  const int level = StoredLevel();
  if (HasTarget(level)) {
    if (engine::Text* text = instructionText.get()) {
      text->text = "Reach " + std::to_string(Distance[static_cast<std::size_t>(level)]) + " Meters";
    }
  } else {
    engine::Log::Write("DistanceLevelManager: no target for level " + std::to_string(level));
  }
  door = false;
  if (level <= 3) {
    StartRoutine(ScaryTeacherGenerate());
  } else if (level >= 10 && level <= 13) {
    StartRoutine(SironGenerate());
  } else if (level >= 20 && level <= 23) {
    StartRoutine(MonsterGenerate());
  }
}

void DistanceLevelManager::Update() {
  if (door) return;
  const int level = StoredLevel();
  // The test is at or above the target, so a distance that jumps over it between two frames still
  // counts: with a target of 500, a reading of 503 places the gate.
  if (!HasTarget(level) || UImanager::distanceValue < Distance[static_cast<std::size_t>(level)]) return;
  const engine::Transform* runner = player.get();
  // Returns before door is set, so the placement is tried again next frame while the runner or the
  // prefab is missing.
  if (!runner || !endDoor) return;
  door = true;
  // Only z follows the runner; x, y and rotation come from the prefab. A runner at z 480 gets the
  // gate at z 580.
  const float z = runner->position().z + kGateAhead;
  engine::Instantiate(endDoor, {endDoor.position.x, endDoor.position.y, z}, endDoor.rotation);
  engine::Log::Write("Finish gate placed at z " + std::to_string(static_cast<int>(z)));
}

engine::Routine DistanceLevelManager::ScaryTeacherGenerate() {
  return Spawner(&scaryTeacher);
}
engine::Routine DistanceLevelManager::SironGenerate() {
  return Spawner(&siron);
}
engine::Routine DistanceLevelManager::MonsterGenerate() {
  return Spawner(&monsterMain);
}

// The pointer has to stay valid across every wait. The callers pass the address of a member
// prefab, which lives as long as this component; the address of a local would dangle once the
// caller returned.
engine::Routine DistanceLevelManager::Spawner(const engine::Prefab* chaser) {
  for (;;) {
    co_await engine::WaitForSeconds(kSpawnerWait);
    // Outside a run only the 20 s wait repeats. During one, a pass lasts 20 + 2 + 10 = 32 s, with
    // the chaser created 22 s into it. The lightning runs as its own routine, so it is still
    // flashing when the chaser appears.
    if (!Playermuving::isplay) continue;
    StartRoutine(CameraShakeEffect());
    co_await engine::WaitForSeconds(2);
    if (*chaser) obj = &engine::Instantiate(*chaser, chaser->position, chaser->rotation);
    co_await engine::WaitForSeconds(kAfterChaser);
  }
}

engine::Routine DistanceLevelManager::CameraShakeEffect() {
  Show(huwaiLighting, true);
  for (int cycle = 0; cycle < kFlashCycles; ++cycle) {
    for (const Flash& step : kFlashCycle) {
      Show(dLight, step.light);
      // The base angles are the controller's, not the camera's, so the rolls replace one another
      // instead of adding up.
      const engine::Vec3 own = transform().eulerAngles();
      if (engine::Transform* camera = cameraTransform.get()) {
        camera->SetEulerAngles({own.x, own.y, own.z + step.roll});
      }
      co_await engine::WaitForSeconds(kFlashStep);
    }
    // The cycle's last step leaves the light off. The next cycle switches it off again with no
    // wait between, so this line has a lasting effect only after the final cycle.
    Show(dLight, true);
  }
  Show(huwaiLighting, false);
}

void DistanceLevelManager::LevelComplete() {
  if (finishing_) return;
  // Set before the routine starts and not cleared in this class, so the level index can't advance
  // twice for one finish.
  finishing_ = true;
  engine::GameObject* flying = gameObject().scene().FindWithTag("MonsterFly");
  if (flying) flying->SetActive(false);
  StartRoutine(WaitLevelComplete());
  Show(Police, false);
  if (flying) engine::Destroy(*flying);
}

engine::Routine DistanceLevelManager::WaitLevelComplete() {
  co_await engine::WaitForSeconds(0.5f);
  if (Soundmanager* sounds = Soundmanager::soundmanager.get()) {
    if (engine::GameObject* music = sounds->backgrod.get()) {
      if (auto* source = music->GetComponent<engine::AudioSource>()) source->Stop();
    }
  }
  if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
  // Spawner tests this flag after each 20 s wait, so it starts no new lightning or chaser while
  // the flag is false.
  Playermuving::isplay = false;

  engine::SettingsStore& store = engine::SettingsStore::Current();
  if (Playermuving* runner = Playermuving::player.get()) {
    const std::string chosen = store.GetString(storedkey::nowcharacter);
    for (const auto& model : runner->Allplayer) {
      // The stored character has to equal the model object's name. With no match, no controller is
      // swapped and the magnets are left as they are.
      if (!model || model->name != chosen) continue;
      if (auto* animation = model->GetComponent<engine::Animator>())
        animation->SetController(celebrationAnimator);
      Show(runner->magnet1, false);
      Show(runner->magnet2, false);
    }
  }

  // The progress is kept before anything else can end the visit.
  const int level = StoredLevel();
  int next = level + 1;
  // With 30 entries, level 29 gives 30 and wraps to 0, while level 3 simply gives 4. The log line
  // below counts from one, so level 3 is written as 4 with next 5.
  if (next == static_cast<int>(Distance.size())) next = 0;
  store.SetInt(storedkey::Level, next);
  store.Save();
  engine::Log::Write("Level complete: " + std::to_string(level + 1) + "; next " + std::to_string(next + 1));
  if (engine::Text* text = levelCompleteText.get()) text->text = "You Reached final destination";

  co_await engine::WaitForSeconds(2);
  Show(distanceLevelCompletePanel, true);
  co_await engine::WaitForSeconds(2);
  Show(distanceLevelCompletePanel, false);

  UImanager* ui = gameObject().scene().FindObjectOfType<UImanager>();
  if (!ui) {
    engine::Log::Write("DistanceLevelManager: the scene has no interface to end the run");
    // The next level is already saved at this point, so leaving here skips the end of the run but
    // keeps the progress.
    co_return;
  }
  ui->LostMe();
  StartRoutine(ui->playopenmenumainsocore());
}

}  // namespace game
