#pragma once
// Shared set-up of the physics tests: a runtime whose frames last exactly one physics step, scenes
// built in code, and a behaviour that records every contact and trigger callback it hears.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "fixtures/RuntimeFixture.h"

namespace engine::testing {

struct HeardContact {
  std::string what;  // "CollisionEnter", "TriggerExit", ...
  std::string otherName;
  std::string otherTag;
  bool otherColliderAlive;
  bool otherObjectAlive;
  Vec3 normal;
  std::uint64_t step;  // physics steps completed when it was heard
};

class ContactRecorder : public Behaviour {
 public:
  std::vector<HeardContact> heard;

  int Count(const std::string& what) const {
    int n = 0;
    for (const HeardContact& h : heard)
      n += h.what == what ? 1 : 0;
    return n;
  }
  const HeardContact* First(const std::string& what) const {
    for (const HeardContact& h : heard) {
      if (h.what == what) return &h;
    }
    return nullptr;
  }

  void OnCollisionEnter(const Collision& c) override { Hear("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Hear("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Hear("CollisionExit", c); }
  void OnTriggerEnter(const Collision& c) override { Hear("TriggerEnter", c); }
  void OnTriggerStay(const Collision& c) override { Hear("TriggerStay", c); }
  void OnTriggerExit(const Collision& c) override { Hear("TriggerExit", c); }

 private:
  void Hear(const char* what, const Collision& c) {
    heard.push_back({what, c.name, c.tag, c.collider.get() != nullptr, c.gameObject.get() != nullptr,
                     c.normal, Time::fixedStepCount()});
  }
};

/// A box collider (static unless given a body) with a recorder; its tag is its name + "Tag".
inline GameObject& MakeBox(Scene& scene, const std::string& name, Vec3 position, Vec3 size,
                           bool trigger = false) {
  GameObject& go = scene.CreateObject(name);
  go.tag = name + "Tag";
  go.transform().SetPosition(position);
  auto& box = go.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
  go.AddComponent<ContactRecorder>();
  return go;
}

/// A ball that floats unless told otherwise.
inline GameObject& MakeBall(Scene& scene, const std::string& name, Vec3 position, float radius = 0.5f) {
  GameObject& go = scene.CreateObject(name);
  go.tag = name + "Tag";
  go.transform().SetPosition(position);
  go.AddComponent<SphereCollider>().SetRadius(radius);
  go.AddComponent<Rigidbody>().SetUseGravity(false);
  go.AddComponent<ContactRecorder>();
  return go;
}

/// Builds a scene in code and runs it one physics step per frame.
class PhysicsTest : public ::testing::Test {
 protected:
  void Build(std::function<void(Scene&)> build) {
    game_.reset();  // one runtime at a time
    game_ =
        std::make_unique<RuntimeFixture>(RuntimeFixture::Options{.buildList = {{"physics", std::move(build)}},
                                                                 .scene = "physics",
                                                                 .frameSeconds = Time::kFixedDeltaTime});
  }
  void Steps(int steps) { game_->StepFrames(steps); }
  RuntimeFixture& game() { return *game_; }
  GameObject& Find(const std::string& name) {
    GameObject* go = game_->Find(name);
    if (!go) throw std::runtime_error("no object " + name);
    return *go;
  }
  ContactRecorder& Recorder(const std::string& name) { return *Find(name).GetComponent<ContactRecorder>(); }

 private:
  std::unique_ptr<RuntimeFixture> game_;
};

}  // namespace engine::testing
