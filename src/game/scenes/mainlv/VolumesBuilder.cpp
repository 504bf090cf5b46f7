// The two volumes that travel with the runner on its companion object: the first wakes coins and
// power-ups ahead and clears what has been passed; the second shows the power-ups as they come in.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/BurstOnShow.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/mainlv/MainlvBuilders.h"
#include "game/track/GoddCPUshow.h"
#include "game/track/goodCPU.h"

namespace game::mainlv {

namespace {

using engine::GameObject;
using engine::Vec3;

/// From 20 behind the runner, out of the camera's sight, where passed things go, to 60 ahead, where
/// coins appear in the fog; as wide as the yard and as high as the flights. Every step tests what
/// lies inside against it, so it is no longer than that.
constexpr Vec3 kCenter{0, 8, 20};
constexpr Vec3 kSize{16, 24, 80};

GameObject& Volume(GameObject& carrier, const char* name) {
  GameObject& volume = carrier.scene().CreateObject(name, &carrier.transform());
  auto& box = volume.AddComponent<engine::BoxCollider>();
  box.SetCenter(kCenter);
  box.SetSize(kSize);
  box.SetTrigger(true);
  return volume;
}

/// The sparkle of a coin waking in one lane.
GameObject& Sparkle(engine::Scene& scene, const char* name) {
  GameObject& effect = scene.CreateObject(name);
  engine::ParticleSystem::Settings sparkle;
  sparkle.maxParticles = 8;
  sparkle.lifetimeMin = 0.15f;
  sparkle.lifetimeMax = 0.3f;
  sparkle.speedMin = 0.5f;
  sparkle.speedMax = 1.5f;
  sparkle.startSize = 0.3f;
  sparkle.gravity = 0;
  sparkle.additive = true;
  effect.AddComponent<engine::ParticleSystem>(sparkle);
  effect.AddComponent<BurstOnShow>().count = 6;
  effect.SetActive(false);
  return effect;
}

}  // namespace

void BuildVolumes(engine::Scene& scene, Playermuving& runner) {
  GameObject& carrier = *runner.checkdie;
  // Their own body, not the runner's: the runner would otherwise hear every overlap of them.
  carrier.AddComponent<engine::Rigidbody>().SetKinematic(true);
  auto& wake = Volume(carrier, "goodCPU").AddComponent<goodCPU>();
  wake.bum = &Sparkle(scene, "bum");
  wake.bumleft = &Sparkle(scene, "bumleft");
  wake.bumright = &Sparkle(scene, "bumright");
  Volume(carrier, "GoddCPUshow").AddComponent<GoddCPUshow>();
}

}  // namespace game::mainlv
