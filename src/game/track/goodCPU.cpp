/*
 * Sorts objects by tag as they enter and leave its trigger. On entry, coins and pickups have their
 * own components switched on, and a coin also shows its first child and sets off a burst on its
 * side. On exit, coins and pickups are destroyed, while an obstacle has the root of its hierarchy
 * hidden. IsPickup serves both ends, so a tag added there is both switched on at entry and
 * destroyed at exit.
 */
#include "game/track/goodCPU.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/runner/Playermuving.h"
#include "game/track/Chekdestroi.h"
#include "game/track/Intheitem.h"
#include "game/track/LogOnce.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<goodCPU>, goodCPU::intance);

namespace {

/// Shows the first child of `object`; an object without children is skipped.
void ShowFirstChild(engine::GameObject& object) {
  if (engine::Transform* child = object.transform().GetChild(0)) {
    child->gameObject().SetActive(true);
  } else {
    LogOnce("goodCPU: \"" + object.name + "\" has no child to show");
  }
}

}  // namespace

bool goodCPU::IsPickup(std::string_view tag) {
  // Tags must match in full, so "baycao" needs its own entry beside "bay".
  for (std::string_view pickup : {"bay", "baycao", "iteamgiay", "hopqua", "key", "namcham", "van"}) {
    if (tag == pickup) return true;
  }
  return false;
}

bool goodCPU::IsObstacle(std::string_view tag) {
  for (std::string_view obstacle : {"die", "ship", "shipnotdie", "thanhchan", "cau", "taucat"}) {
    if (tag == obstacle) return true;
  }
  return false;
}

bool goodCPU::IsProtectedRoot(std::string_view name) {
  // Hiding a root hides everything below it, so roots with these exact names are left shown even
  // when an obstacle inside them leaves the trigger.
  return name == "map4" || name == "mainmap" || name == "maphd" || name == "Hwo to Play";
}

void goodCPU::Start() {
  // If several instances start, the last one is the one kept here.
  intance = this;
}

void goodCPU::GetStartrotay(bool value) {
  if (auto* box = GetComponent<engine::BoxCollider>()) {
    box->SetEnabled(value);
  } else {
    engine::Log::Write("goodCPU: no box collider to switch");
  }
}

void goodCPU::Burst(engine::GameObject* effect, const engine::GameObject& coin) {
  // An effect that is not set is skipped, and the coin is otherwise handled as usual.
  if (!effect) return;
  // Moved before it is shown, so that an effect that bursts as it appears bursts at the coin.
  effect->transform().SetPosition(coin.transform().position());
  effect->SetActive(true);
}

void goodCPU::OnTriggerEnter(const engine::Collision& other) {
  engine::GameObject* object = other.gameObject.get();
  if (!object) return;
  if (other.tag == "hidecoin") {
    ShowFirstChild(*object);
  } else if (other.tag == "coin") {
    // The component is optional: a coin without it still shows its child and gets its burst.
    if (auto* magnet = object->GetComponent<Chekdestroi>()) magnet->SetEnabled(true);
    ShowFirstChild(*object);
    const float x = object->transform().position().x;
    // The coin's world x picks the burst: left, right or middle. The tests are strict, so a coin
    // exactly on a boundary gets none.
    if (x < -kMiddleHalfWidth) {
      Burst(bumleft.get(), *object);
    } else if (x > kMiddleHalfWidth) {
      Burst(bumright.get(), *object);
    } else if (x > -kMiddleHalfWidth && x < kMiddleHalfWidth) {
      Burst(bum.get(), *object);
    }
  } else if (IsPickup(other.tag)) {
    if (auto* item = object->GetComponent<Intheitem>()) item->SetEnabled(true);
  }
}

void goodCPU::OnTriggerExit(const engine::Collision& other) {
  engine::GameObject* object = other.gameObject.get();
  if (!object) return;
  if (other.tag == "coin" || IsPickup(other.tag)) {
    // Destroys only the object that left, unlike the obstacles below, which are hidden together
    // with their whole root.
    engine::Destroy(*object);
    return;
  }
  if (!IsObstacle(other.tag)) return;
  const Playermuving* runner = Playermuving::player.get();
  // Obstacles left behind while the runner is still within the start stretch stay shown, and so do
  // all obstacles when there is no runner.
  if (!runner || runner->transform().position().z <= kStartStretch) return;
  engine::GameObject& root = object->transform().root().gameObject();
  // Hidden rather than destroyed, so the group can be shown again. One obstacle leaving is enough
  // to hide everything under the same root.
  if (!IsProtectedRoot(root.name)) root.SetActive(false);
}

}  // namespace game
