/*
 * Folds the game's state into one 64-bit number by feeding values, one after another, into a
 * running FNV-1a hash. StateHash adds the runner, then the static flags and counters, then the
 * current scene's tree of objects from its roots down. Each byte is mixed into what came before,
 * so the order and the types of the added values are part of the result: moving, adding or
 * dropping one changes the hashes, and they no longer match any kept from before.
 */
#include "game/scenes/StateHash.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/track/Manageritem.h"
#include "game/ui/UImanager.h"

namespace game {

namespace {

/// FNV-1a, 64 bits.
class Fingerprint {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 0x100000001b3ULL;
    }
  }
  // Hashes the value's raw bytes, so T must have no padding; 0.0f and -0.0f count as different.
  template <class T>
  void Add(const T& value) {
    Bytes(&value, sizeof value);
  }
  void Add(engine::Vec3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  // The length keeps neighbouring strings apart: "ab" then "c" differs from "a" then "bc".
  void Add(std::string_view text) {
    Bytes(text.data(), text.size());
    Add(text.size());
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Parent first, then its children in order, inactive ones included.
void AddTree(Fingerprint& print, const engine::GameObject& object) {
  print.Add(std::string_view(object.name));
  print.Add(object.activeSelf());
  print.Add(object.transform().position());
  for (const engine::Transform* child : object.transform().children())
    AddTree(print, child->gameObject());
}

}  // namespace

std::uint64_t StateHash() {
  Fingerprint print;
  if (const Playermuving* runner = Playermuving::player.get()) {
    print.Add(runner->transform().position());
    // A runner without a body counts as standing still.
    print.Add(runner->rb ? runner->rb->velocity() : engine::Vec3(0.0f));
    print.Add(runner->alowjupm);
    print.Add(runner->touchtheship);
    print.Add(runner->delayleftright);
  }
  print.Add(Playermuving::isplay);
  print.Add(Playermuving::speedmuving);
  for (const bool flag : {Manageritem::giay, Manageritem::x2coin, Manageritem::hutcoin, Manageritem::baycoin,
                          Manageritem::van, Manageritem::baylongcoin, Manageritem::box}) {
    print.Add(flag);
  }
  print.Add(UImanager::distanceValue);
  print.Add(UImanager::coin);
  print.Add(RunLog::deaths().size());
  if (engine::Scene::exists()) {
    const engine::Scene& scene = engine::Scene::Current();
    print.Add(scene.objectCount());
    for (const engine::GameObject* root : scene.roots()) {
      if (root) AddTree(print, *root);
    }
  }
  return print.value();
}

std::string StateHashText(std::uint64_t hash) {
  // Sixteen digits and the terminator; 255 becomes 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace game
