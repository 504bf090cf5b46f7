// The two jetpack flights: the climb to flight height, the cruise over the sky trail and the end.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/IKanimation.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/runner/emty.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/ui/UImanager.h"

namespace game {

namespace {

/// Flight height: the sky trails lie just below it.
constexpr float kFlightHeight = 14.9f;

// An empty handle is skipped, so optional parts of the runner need no check at the call.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetCameraSpeed(float value) {
  Camerafolow::speed = value;
}

}  // namespace

// Used in pairs: true when a flight begins, false when it ends. The false call restores mass 1 and
// gravity together.
void Playermuving::SetBodyFloating(bool floating) {
  if (!rb) return;
  // Weightless and without gravity: the flight carries the runner, contacts do not push it about.
  rb->SetMass(floating ? engine::Rigidbody::kMinMass : 1);
  rb->SetUseGravity(!floating);
}

// Both flights switch the capsule off for the climb and on again at flight height, where the
// runner has to touch the coins that end the flight.
void Playermuving::SetCollidersEnabled(bool enabled) {
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(enabled);
}

// Does nothing without a ride, so a flight can call it unconditionally. It turns the model back to
// gocquay and clears both the ride state and its display.
void Playermuving::EndRide() {
  if (!Manageritem::van) return;
  if (playermodol) playermodol->transform().SetEulerAngles(gocquay);
  Manageritem::van = false;
  SetAnimationFlag("van", false);
  SetVan(false);
}

// Prepares the runner, lifts it to flight height and then finishes. The flight itself goes on
// until the coin named "coinend" starts exitdelaydestroiitem.
engine::Routine Playermuving::delaydestroiitem() {
  if (Perencamera* rig = Perencamera::managerscen.get()) rig->GetItemFly();
  Show(Rightcheck, false);
  Show(LeftCheck, false);
  SetCollidersEnabled(false);
  Show(baycao, true);
  SetBodyFloating(true);
  SetAnimationFlag("bay", true);
  SetAnimationFlag("down", false);
  if (emty* chaser = emty::emtyplayer.get()) chaser->exittheactack();
  SetCameraSpeed(4);
  EndRide();
  // The sneakers are only hidden: giay stays set, and exitdelaydestroiitem shows them again.
  if (Manageritem::giay) {
    Show(giayleft, false);
    Show(giayrigh, false);
  }
  if (transform().position().y >= 4) {
    if (Camerafolow* camera = Camerafolow::camfolowplayer.get()) camera->StartRoutine(camera->dowcamwenFly());
  }
  for (int i = 0; i < 500; ++i) {
    co_await engine::WaitForSeconds(0.001f);
    engine::Vec3 p = transform().position();
    if (p.y < kFlightHeight) {
      // Scaling by deltaTime makes the step fit the frame: at 0.02 s the runner rises 0.14.
      transform().Translate({0, 7 * engine::Time::deltaTime(), 0}, engine::Space::World);
      continue;
    }
    if (Perencamera* rig = Perencamera::managerscen.get()) rig->StartRoutine(rig->delay());
    SetVelocity({0, 0, 0});
    // The last step can overshoot, for example from 14.85 to 14.99, so the height is set to
    // exactly 14.9.
    p.y = kFlightHeight;
    transform().SetPosition(p);
    SetCollidersEnabled(true);
    break;
  }
  co_await engine::WaitForSeconds(1);
  SetCameraSpeed(1);
}

// Undoes the short flight's setup and lets the runner drop. It leaves baycoin set, so Flying()
// still holds during the fall.
engine::Routine Playermuving::exitdelaydestroiitem() {
  if (Makesupway* track = Makesupway::makemap.get()) track->Backshipitem();
  // Keeps LaneChange from pushing outward from an outer lane until a contact below height 5 clears
  // it.
  delayleftright = true;
  Show(Rightcheck, true);
  Show(LeftCheck, true);
  if (IKanimation* hands = IKanimation::IKMAGNET.get()) hands->Deleteikbay();
  SetAnimationFlag("bay", false);
  // The runner falls from the sky; the camera follower clears the flight once it is down.
  if (!Manageritem::baylongcoin) SetBodyFloating(false);
  Show(baycao, false);
  co_await engine::NextFrame();
  if (Manageritem::giay) {
    SetAnimationFlag("rungiay", true);
    Show(giayleft, true);
    Show(giayrigh, true);
  }
  co_await engine::WaitForSeconds(1);
  // A new "bay" pickup is accepted about one second after the drop begins.
  allowcall = true;
  co_await engine::WaitForSeconds(1);
}

// Follows the same plan as delaydestroiitem, but climbs faster, raises the running speed to 30 and
// takes the sneakers away for good.
engine::Routine Playermuving::delaydestroiitemlong() {
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
  Show(Rightcheck, false);
  Show(LeftCheck, false);
  // Set before the first wait, so Flying() already holds during the climb.
  Manageritem::baylongcoin = true;
  SetAnimationFlag("van", false);
  SetFLyLong(true);
  SetAnimationFlag("flylong", true);
  SetAnimationFlag("down", false);
  SetBodyFloating(true);
  EndRide();
  if (Manageritem::giay) {
    // Cleared, not just hidden, so the sneakers do not come back after this flight.
    Manageritem::giay = false;
    Show(giayleft, false);
    Show(giayrigh, false);
  }
  if (transform().position().y >= 4) {
    if (Camerafolow* camera = Camerafolow::camfolowplayer.get()) camera->StartRoutine(camera->dowcamwenFly());
  }
  if (emty* chaser = emty::emtyplayer.get()) chaser->exittheactack();
  SetVelocity({0, 0, 0});
  SetCameraSpeed(4);
  Perencamera* rig = Perencamera::managerscen.get();
  if (rig) rig->ShowEffcts(true);
  // A high damping value is used for the climb only; it returns to 2 at flight height.
  Perencamera::heightDamping = 100;
  speedmuving = 30;

  bool cruising = false;
  for (int i = 0; i < 500; ++i) {
    co_await engine::WaitForSeconds(0.0005f);
    // Repeated on each pass, so a ride display switched on during the climb does not stay.
    SetVan(false);
    SetAnimationFlag("van", false);
    engine::Vec3 p = transform().position();
    if (p.y < kFlightHeight) {
      transform().Translate({0, 20 * engine::Time::deltaTime(), 0}, engine::Space::World);
      continue;
    }
    // The flight's slider starts on reaching flight height, not at the pickup.
    if (UImanager* ui = UImanager::uimanager.get()) ui->StartRoutine(ui->delayslideritembay(0));
    // The camera rig is looked up again because the earlier pointer may not have outlived the
    // waits.
    if ((rig = Perencamera::managerscen.get())) rig->StartRoutine(rig->delay());
    speedmuving = 30;
    p.y = kFlightHeight;
    transform().SetPosition(p);
    SetCollidersEnabled(true);
    SetVelocity({0, 0, 0});
    Perencamera::heightDamping = 2;
    cruising = true;
    break;
  }
  // Restores the damping even when the passes run out below flight height.
  if (!cruising) Perencamera::heightDamping = 2;
  co_await engine::WaitForSeconds(2);
  SetCameraSpeed(1);
}

// Ends the long flight. Unlike the short one, it clears its own flight flag and allows the next
// "bay" pickup at once.
engine::Routine Playermuving::exitdelaydestroiitemlong() {
  delayleftright = true;
  SetAnimationFlag("flylong", false);
  if (Makesupway* track = Makesupway::makemap.get()) track->Backshipitem();
  if (Perencamera* rig = Perencamera::managerscen.get()) rig->ShowEffcts(false);
  Show(Rightcheck, true);
  Show(LeftCheck, true);
  SetBodyFloating(false);
  SetFLyLong(false);
  Manageritem::baylongcoin = false;
  speedmuving = 15;
  allowcall = true;
  co_await engine::WaitForSeconds(2);
}

}  // namespace game
