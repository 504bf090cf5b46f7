/*
 * Advances the runner in each physics step and keeps it inside the yard. During a run FixedUpdate
 * scores, moves, then clamps the new position and places the model by the result; otherwise it
 * only holds the runner in a small box. The helpers below shield their callers from a missing
 * body, animator, capsule or sound player.
 */
#include "game/runner/Playermuving.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/RunnerRules.h"
#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

SWITCHYARD_STATIC(float, Playermuving::speedmuving, 15);
SWITCHYARD_STATIC(bool, Playermuving::isplay, false);
SWITCHYARD_STATIC(engine::Handle<Playermuving>, Playermuving::player);
SWITCHYARD_STATIC(float, Playermuving::gettranformofplayerforitemvantomuving, 0);
SWITCHYARD_STATIC(bool, Playermuving::backnowmuvingship, false);

using engine::Vec3;
using namespace runner_rules;

void Playermuving::FixedUpdate() {
  engine::Transform& self = transform();
  if (isplay) {
    const float speed = speedmuving;
    const float scale = engine::Time::timeScale();
    // At scale 0 the score factor would drop to 0.3 cubed, 0.027, and a paused run would show
    // almost no score.
    if (scale != 0) Getscore(scale);
    const float step = speed * engine::Time::fixedDeltaTime();
    if (checkdie) checkdie->transform().Translate({0, 0, step}, engine::Space::World);
    // With speed 15 and a 0.02 s physics step this is 0.3 units.
    self.Translate({0, 0, step});

    Vec3 p = self.position();
    p.x = std::clamp(p.x, yard::kRunMinX, yard::kRunMaxX);
    p.y = std::clamp(p.y, yard::kRunMinY, yard::kRunMaxY);
    if (Manageritem::van && checkdie) checkdie->transform().SetPosition(p);
    // High up, and after a flight, the runner keeps within the outer lanes.
    if (p.y > 9) p.x = std::clamp(p.x, yard::kLeftLane, yard::kRightLane);
    if (Flying() || delayleftright) {
      p.x = std::clamp(p.x, yard::kLeftLane, yard::kRightLane);
      p.y = std::clamp(p.y, -2.5f, 15.0f);
    }
    if (p != self.position()) self.SetPosition(p);
    if (!Manageritem::van) {
      if (downvan) downvan->SetActive(false);
      if (playermodol) playermodol->transform().SetPosition({p.x, p.y - 1, p.z});
    }
    // Having no sideways speed while off a lane centre means no lane change is carrying the
    // runner, so it has to be snapped back.
    if (NoSidewaysSpeed(velocity().x) && !OnLaneCentre(p.x)) StartRoutine(backtotruposison());
  } else {
    Vec3 p = self.position();
    // Anything under 0.78 is lifted to 0.8, so y ends between 0.78 and 4.
    if (p.y < 0.78f) p.y = 0.8f;
    p.x = std::clamp(p.x, -3.0f, 5.0f);
    p.y = std::clamp(p.y, -2.0f, 4.0f);
    if (p != self.position()) self.SetPosition(p);
  }
  // This comes after the clamps of both branches, so they do not limit the glide within the same
  // step.
  if (isMoveEnd && finalPosition) {
    self.SetPosition(engine::MoveTowards(self.position(), finalPosition->position(), 0.1f));
  }
}

void Playermuving::Getscore(float value) {
  const float v = value + 0.3f;
  const float distance = transform().position().z - savethetranformcheckformuvingvoin;
  // The score is recomputed from the position, not accumulated, so a changed scale revalues the
  // whole distance: 100 units give 399 at scale 0.8 (1.1 cubed is 1.331) and 659 at scale 1.
  UImanager::distanceValue = static_cast<int>(distance * 3 * v * v * v);
}

void Playermuving::PlaySound(void (Soundmanager::*play)()) {
  if (Soundmanager* sounds = Soundmanager::soundmanager.get()) (sounds->*play)();
}

void Playermuving::SetAnimationFlag(const char* name, bool value) {
  if (animationPlayer) animationPlayer->SetBool(name, value);
}

void Playermuving::GiveShape(const CapsuleShape& shape) {
  auto* capsule = GetComponent<engine::CapsuleCollider>();
  if (!capsule) return;
  // Centre and height must change together to keep the feet in place: the standing shape's bottom
  // lies at -0.08 - 0.885 = -0.965, the low one's at -0.45 - 0.5 = -0.95.
  capsule->SetCenter(shape.center);
  capsule->SetRadius(shape.radius);
  capsule->SetHeight(shape.height);
}

bool Playermuving::TakingOff() const {
  return velocity().y > 1;
}

Vec3 Playermuving::velocity() const {
  // Without a body the velocity reads as zero, so TakingOff is false.
  return rb ? rb->velocity() : Vec3(0.0f);
}

void Playermuving::SetVelocity(Vec3 velocity) {
  if (rb) rb->SetVelocity(velocity);
}

}  // namespace game
