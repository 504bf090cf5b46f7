#pragma once
// A runtime headless on a small scene built in the test, with a stand-in runner, for the yard's
// components:
//
//   YardScene yard([](engine::Scene& scene) { /* the objects under test */ });
//   yard.PutRunner(60);          // the runner's z; it moves only when told
//   yard.game.Step(0.5);
//
// A run is being played (isplay) at speed 16 when the constructor returns.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "fixtures/RuntimeFixture.h"

namespace game {
class Playermuving;
class Soundmanager;
}  // namespace game

namespace game::testing {

class YardScene {
 public:
  explicit YardScene(std::function<void(engine::Scene&)> build,
                     std::function<void(engine::SettingsStore&)> seedStore = {});

  engine::testing::RuntimeFixture game;

  Playermuving& runner() const;
  void PutRunner(float z) const;
  /// The active object of that name; fails the test (and throws) when there is none.
  engine::GameObject& Get(const std::string& name) const;
  /// Times the clip of that name began to be heard.
  int Heard(const std::string& clip) const;
};

/// The runner's stand-in: "Player" at (0, 0.8, 0) with a floating body and no collider, and a
/// Playermuving that stays disabled (it neither runs nor starts) made the runner by hand.
Playermuving& MakeRunner(engine::Scene& scene);

/// A short clip of audible samples.
std::shared_ptr<const engine::AudioClip> TestClip(const std::string& name, double seconds = 0.5);

/// A sound player with its ten children, each with a source whose clip has the child's name; the
/// music loops and plays on awake, as the scene's does.
Soundmanager& MakeSoundmanager(engine::Scene& scene);

/// A trigger box with a kinematic body, as the volumes travelling with the runner have.
engine::GameObject& MakeVolume(engine::Scene& scene, const std::string& name, engine::Vec3 size);

}  // namespace game::testing
