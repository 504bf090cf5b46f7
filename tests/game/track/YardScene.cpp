#include "YardScene.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Playermuving.h"
#include "game/ui/Soundmanager.h"

namespace game::testing {

YardScene::YardScene(std::function<void(engine::Scene&)> build,
                     std::function<void(engine::SettingsStore&)> seedStore)
    : game(engine::testing::RuntimeFixture::Options{
          .buildList = {{"yard",
                         [build = std::move(build)](engine::Scene& scene) {
                           // Made before the test's objects, so the callback can already rely on
                           // Playermuving::player. An empty callback is allowed and leaves the
                           // runner alone in the yard.
                           MakeRunner(scene);
                           if (build) build(scene);
                         }}},
          .scene = "yard",
          .seedStore = std::move(seedStore)}) {
  // Set in the body, after the fixture member is constructed, so these values replace whatever the
  // statics held before.
  Playermuving::isplay = true;
  Playermuving::speedmuving = 16;
}

Playermuving& YardScene::runner() const {
  Playermuving* runner = Playermuving::player.get();
  if (!runner) throw std::runtime_error("no runner");
  return *runner;
}

void YardScene::PutRunner(float z) const {
  engine::Transform& t = runner().transform();
  // Only z is replaced: from (0, 0.8, 0), a call with 60 gives (0, 0.8, 60).
  engine::Vec3 p = t.position();
  p.z = z;
  t.SetPosition(p);
}

engine::GameObject& YardScene::Get(const std::string& name) const {
  engine::GameObject* found = game.Find(name);
  // An inactive object counts as missing too. The failure is recorded before the throw, so the
  // test is marked failed even if something catches the exception.
  if (!found) {
    ADD_FAILURE() << "no object " << name;
    throw std::runtime_error("no object " + name);
  }
  return *found;
}

int YardScene::Heard(const std::string& clip) const {
  int n = 0;
  for (const engine::PlayedSound& s : game.sounds())
    n += s.clip == clip ? 1 : 0;
  return n;
}

Playermuving& MakeRunner(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("Player");
  root.tag = "Player";
  root.transform().SetPosition({0, 0.8f, 0});
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  auto& runner = root.AddComponent<Playermuving>();
  runner.SetEnabled(false);
  runner.rb = &body;
  Playermuving::player = &runner;
  return runner;
}

std::shared_ptr<const engine::AudioClip> TestClip(const std::string& name, double seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->sampleRate = 8000;
  // Half a second at 8000 samples a second gives 4000 samples; the cast drops any fraction.
  clip->samples.assign(static_cast<std::size_t>(seconds * clip->sampleRate), 0.25f);
  return clip;
}

Soundmanager& MakeSoundmanager(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("Soundmanager");
  for (const char* name : {"backgroud", "police", "slide", "coin", "rung", "Getitem", "Uiclick", "PlayAgian",
                           "newhighscore", "destroy"}) {
    engine::GameObject& child = scene.CreateObject(name, &root.transform());
    auto& source = child.AddComponent<engine::AudioSource>();
    const bool music = std::string(name) == "backgroud";
    source.clip = TestClip(name, music ? 8.0 : 0.5);
    source.loop = music;
    source.playOnAwake = music;
  }
  return root.AddComponent<Soundmanager>();
}

engine::GameObject& MakeVolume(engine::Scene& scene, const std::string& name, engine::Vec3 size) {
  engine::GameObject& volume = scene.CreateObject(name);
  auto& box = volume.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(true);
  volume.AddComponent<engine::Rigidbody>().SetKinematic(true);
  return volume;
}

}  // namespace game::testing
