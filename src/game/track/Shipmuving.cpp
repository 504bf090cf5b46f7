/*
 * Drives the child con while this object's own transform stays put as the anchor from which the
 * distances are measured. OnEnable finds the child and brings it home; Update moves it and brings
 * it back after the pass.
 */
#include "game/track/Shipmuving.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/ActivityWindow.h"
#include "game/track/LogOnce.h"

namespace game {

void Shipmuving::OnEnable() {
  if (!con) con = transform().Find("tauchetdi");
  if (!con) {
    LogOnce("Shipmuving: \"" + gameObject().name + "\" has no child \"tauchetdi\" to move");
    return;
  }
  con->SetPosition(transform().position());
}

void Shipmuving::Update() {
  const Playermuving* runner = Playermuving::player.get();
  if (!runner || !Playermuving::isplay || !con) return;
  const float runnerZ = runner->transform().position().z;
  const engine::Vec3 anchor = transform().position();
  if (yard::RunnerWithin(runnerZ, anchor.z, kLead, kTail) && Playermuving::speedmuving > kMinRunSpeed) {
    con->Translate({0, 0, -kSpeed * engine::Time::deltaTime()});
  }
  // With the anchor at z 100, the part returns while the runner is between 178 and 180, and only
  // from 45 units away or less. A part farther off stays out until OnEnable brings it home.
  if (glm::distance(anchor, con->position()) <= kResetReach && anchor.z + kResetFrom < runnerZ &&
      runnerZ < anchor.z + kTail) {
    con->SetPosition(anchor);
  }
}

}  // namespace game
