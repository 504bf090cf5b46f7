/*
 * Keeps the camera on the rig's anchor and turns it towards the look target. LateUpdate takes the
 * position first, so the turn is computed from the place just reached; in between it clears the
 * flight flags in Manageritem once the runner is down. The coroutines add short movements of their
 * own.
 */
#include "game/runner/Camerafolow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/content/ViewDistances.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/track/Manageritem.h"
#include "game/ui/Soundmanager.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<Camerafolow>, Camerafolow::camfolowplayer);
SWITCHYARD_STATIC(float, Camerafolow::speed, 1.5f);

void Camerafolow::Start() {
  camfolowplayer = this;
  // Layer 10 (small things near the track) is drawn only within 15 units; every other layer to the
  // far plane.
  if (auto* camera = GetComponent<engine::Camera>()) {
    camera->layerCullDistances.fill(0);
    camera->layerCullDistances[10] = 15;
    // The yard's own layers (pickups, small scenery) and the far plane at the end of the fog.
    ViewDistances::Apply(*camera);
  }
}

void Camerafolow::LateUpdate() {
  const Playermuving* runner = Playermuving::player.get();
  if (Playermuving::isplay) {
    if (Perencamera::isfolowwenstartnew && folowtofly)
      transform().SetPosition(folowtofly->transform().position());
    if (runner && (Manageritem::baycoin || Manageritem::baylongcoin)) {
      // A flight ends the super sneakers; a runner come down from it ends the flight.
      Manageritem::giay = false;
      const float y = runner->transform().position().y;
      const float falling = runner->rb ? runner->rb->velocity().y : 0;
      // Height alone cannot tell a landing, since a flight may also begin low. At y 3 a vertical
      // speed of 5 lets the flight go on, while -5 ends it.
      const bool landed = y <= 4.1f && falling < -1;
      if (Manageritem::baycoin && landed) Manageritem::baycoin = false;
      if (Manageritem::baylongcoin && landed) Manageritem::baylongcoin = false;
    }
  }
  if (!runner || runner->transform().position().z <= -2 || !tagetlockat) return;
  // High in a long flight the camera holds its rotation and only its position follows.
  if (Manageritem::baylongcoin && runner->transform().position().y >= 12) return;
  const engine::Vec3 look = tagetlockat->position() - transform().position();
  if (glm::length(look) < 1e-4f) return;
  const engine::Quat wanted = engine::LookRotation(look);
  // The factor is a share of the remaining turn, so the motion eases out: speed 1.5 and a 0.02 s
  // frame give 3 per cent.
  transform().SetRotation(engine::Slerp(transform().rotation(), wanted, speed * engine::Time::deltaTime()));
}

engine::Routine Camerafolow::Effect() {
  if (Soundmanager* sounds = Soundmanager::soundmanager.get()) sounds->Playruang();
  float r = 0.2f;
  // An even number of steps pairs each +0.2 with a -0.2, so the shake adds no lasting offset.
  for (int i = 0; i < 6; ++i) {
    transform().Translate({r, r, 0});
    r = -r;
    co_await engine::WaitForSeconds(0.02f);
  }
}

void Camerafolow::Intanceectff() {
  if (!Effects) return;
  const engine::Vec3 at = transform().position();
  engine::GameObject& effect =
      engine::Instantiate(Effects, {at.x, at.y - 2, at.z + 5}, transform().rotation(), &transform());
  child = &effect;
}

engine::Routine Camerafolow::dowcamwenFly() {
  // The flag stays false for the 18 steps and one second more, so a call in that time cannot
  // deepen the dip of 1.8 units.
  if (!allow) co_return;
  allow = false;
  for (int i = 0; i < 18; ++i) {
    transform().Translate({0, -0.1f, 0});
    co_await engine::NextFrame();
  }
  co_await engine::WaitForSeconds(1);
  allow = true;
}

}  // namespace game
