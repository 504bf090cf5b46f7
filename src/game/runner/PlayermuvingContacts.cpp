// The runner's hits and pickups, told apart by the other side's tag, and its death.
#include <array>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/IKanimation.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/runner/emty.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

namespace {

using engine::Vec3;

bool IsOneOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
  for (std::string_view t : tags) {
    if (tag == t) return true;
  }
  return false;
}

/// Train, barrier and bridge sides: a stumble, not a death.
bool IsSideHit(std::string_view tag) {
  return IsOneOf(tag, {"ship", "shipnotdie", "thanhchan", "cau"});
}

// The bay pickup sets baycoin; the long flight's routine sets baylongcoin. While either holds, a
// deadly tag in Hit does no more than play its sound.
bool Flying() {
  return Manageritem::baycoin || Manageritem::baylongcoin;
}

void SetCameraHeight(float height) {
  if (Perencamera* rig = Perencamera::managerscen.get()) rig->height = height;
}

UImanager* Interface() {
  return UImanager::uimanager.get();
}

}  // namespace

// A stopped run ignores contacts altogether. Otherwise height decides how far a contact goes:
// outside takeoff, a touch at y = 6 both lands the runner and counts as a hit, while one at y =
// 7.5 only lands it.
void Playermuving::OnCollisionEnter(const engine::Collision& collision) {
  if (!isplay) return;
  const float y = transform().position().y;
  // The end of a flight sets delayleftright, which makes LaneChange refuse a move outward from an
  // outer lane. The first contact below height 5 lifts that limit.
  if (y < 5) delayleftright = false;
  // The step that lifts the runner off still reports the ground it left: no landing, but a hit in
  // that step still counts.
  if (!TakingOff()) {
    // Jump clears this permission, so the runner needs a new contact before it can jump again.
    alowjupm = true;
    SetAnimationFlag("down", true);
    if (collision.tag == "wall") runamin();
  }
  // Train roofs and flight heights: the landing is all.
  if (y >= 7) return;
  // enterthedie takes no argument and reads the cause of death from hitTag_. It is cleared after
  // Hit so that a later death does not record this tag.
  hitTag_ = collision.tag;
  Hit(collision.tag);
  hitTag_.clear();
}

// The blocks are not exclusive and their order matters. A side tag such as "cau" goes through the
// stumble, the recovery and the chaser block in turn, and the recovery block clears baylongcoin
// before the chaser block asks Flying().
void Playermuving::Hit(const std::string& tag) {
  if (tag == "mai") {
    SetAnimationFlag("jump", false);
    // From here on the short flight no longer shields the runner from deadly tags.
    Manageritem::baycoin = false;
  }
  if (tag == "die" || tag == "newdie") {
    PlaySound(&Soundmanager::PlayPoliceSound);
    if (!Flying()) {
      if (downvan) downvan->SetActive(false);
      // With a ride active, checkhaveitemvan is started instead of the death, so the run is not
      // ended here.
      if (Manageritem::van) {
        StartRoutine(checkhaveitemvan());
      } else {
        ExitAllItem();
        ShakeCamera();
        // Both deadly tags end the run the same way; "newdie" also brings the chaser in.
        if (tag == "newdie") CallChaser();
        enterthedie();
      }
    }
  }
  if (IsSideHit(tag)) {
    RunLog::RecordStumble();
    ShakeCamera();
    StartRoutine(delayanimationwentouchtheship());

    SetVelocity({0, 0, 0});
    // lastvectoryx is the signed sideways speed of the last lane change, so its negative sends the
    // runner back where it came from. After a push toward positive x, backlastpositionright holds
    // the return between poinstart and one lane beyond it. With no lane change yet the value may
    // be zero, and then neither return routine starts.
    SetVelocity({-lastvectoryx, 0, 0});
    if (lastvectoryx > 0) StartRoutine(backlastpositionright());
    if (lastvectoryx < 0) StartRoutine(backlastpositionleft());
    // CheckStop polls this flag and ends on it; otherwise it would push the runner toward the
    // obstacle again.
    touchtheship = true;
  }
  if (IsSideHit(tag) || tag == "headship") {
    Manageritem::baylongcoin = false;
    // This routine waits for the sideways speed to fade before it snaps to a lane, so it can run
    // beside the bounce started above.
    if (!Manageritem::van) StartRoutine(backtotruposison());
    if (IsSideHit(tag)) StartRoutine(checkhaveitemvan());
  }
  // Gravity stays off for as long as the contact lasts; OnCollisionExit turns it on again for the
  // same tag.
  if (tag == "upcamera") {
    backtodie();
    SetGravity(false);
  }
  // A first stumble brings the chaser close behind; a stumble while it is close lets it catch.
  if (IsSideHit(tag) && !Flying() && emty::emtyplayer && emty::alowcallhere) {
    PlaySound(&Soundmanager::PlayPoliceSound);
    // During a ride a stumble still plays the sound, but the chaser is not called.
    if (!Manageritem::van) CallChaser();
  }
}

// Shared by the "newdie" death and the stumble. Both routines are started on the chaser, not on
// the runner, and without a chaser the call does nothing.
void Playermuving::CallChaser() {
  emty* chaser = emty::emtyplayer.get();
  if (!chaser) return;
  chaser->startatact();
  chaser->StartRoutine(chaser->alowcalltheactact());
  chaser->StartRoutine(chaser->animationrunplay());
}

void Playermuving::ShakeCamera() {
  if (Camerafolow* camera = Camerafolow::camfolowplayer.get()) camera->StartRoutine(camera->Effect());
}

// Renews the jump permission while ground contact lasts. This covers a landing that
// OnCollisionEnter passed over during takeoff, and the same TakingOff() test keeps the ground just
// left from allowing a second jump.
void Playermuving::OnCollisionStay(const engine::Collision& collision) {
  if (collision.tag == "taungang") backtodie();
  if (TakingOff()) return;
  if (collision.tag == "wall" || collision.tag == "headship") {
    alowjupm = true;
    SetAnimationFlag("jump", false);
  }
}

void Playermuving::OnCollisionExit(const engine::Collision& collision) {
  if (collision.tag == "upcamera") SetGravity(true);
}

// The first matching tag wins, and a tag that names no zone falls through to PickUp. Unlike
// OnCollisionEnter, this does not test isplay.
void Playermuving::OnTriggerEnter(const engine::Collision& collision) {
  const std::string& tag = collision.tag;
  engine::GameObject* other = collision.gameObject.get();
  if (tag == "water") {
    SliderActive();
  } else if (tag == "fall") {
    if (other) {
      // With its collider off, the zone cannot trigger again.
      if (auto* box = other->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    SetAnimationTrigger("fall");
    // The routine takes a handle and looks the zone up again after its wait, because the object
    // may be gone by then.
    StartRoutine(waitforTrigger(other));
  } else if (tag == "backmap") {
    SetCameraHeight(2);
    if (Makesupway* track = Makesupway::makemap.get()) track->StartRoutine(track->CreaTeCoinInmap5());
  } else if (tag == "down") {
    jupamin();
  } else if (tag == "dowleft") {
    engine::Log::Write("downleft");
    // Lowers the camera while the runner is inside this zone; OnTriggerExit puts the height back
    // to 2.
    SetCameraHeight(0);
  } else if (tag == "endpoint") {
    if (other) {
      if (auto* box = other->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    MonsterEndFunction();
  } else if (tag == "finalposition") {
    // The monster level's controller takes over here; the endless run has none.
    engine::Log::Write("Playermuving: no monster level takes the final position");
    isMoveEnd = false;
    if (other) {
      if (auto* capsule = other->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
    }
  } else {
    PickUp(collision);
  }
}

// Claims a pickup for one caller. False means the object is missing or already inactive, and the
// caller must grant nothing. After true it is hidden and due for destruction, so whatever is
// needed from it has to be read beforehand.
bool Playermuving::Collect(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other || !other->activeInHierarchy()) return false;
  // Hidden at once, destroyed at the end of the frame: a second report of it in this step is ignored.
  other->SetActive(false);
  engine::Destroy(*other);
  return true;
}

// Checks the tag, copies what it needs from the object, claims it through Collect and only then
// grants the effect. Leaving before Collect keeps the object on the track.
void Playermuving::PickUp(const engine::Collision& collision) {
  static constexpr std::array<std::string_view, 9> kPickups = {
      "coin", "iteamgiay", "x2coin", "namcham", "bay", "hopqua", "key", "baycao", "van"};
  const std::string& tag = collision.tag;
  if (std::find(kPickups.begin(), kPickups.end(), tag) == kPickups.end()) return;
  // A short jetpack is taken only while a flight may start; otherwise it stays on the track.
  if (tag == "bay" && !allowcall) return;
  engine::GameObject* other = collision.gameObject.get();
  // Position and name are copied before Collect destroys the object. The fallbacks only keep these
  // lines valid without an object, since Collect then returns false.
  const Vec3 at = other ? other->transform().position() : transform().position();
  const std::string name = other ? other->name : std::string();
  if (!Collect(collision)) return;
  if (tag != "coin") RunLog::RecordPowerUp(tag);
  UImanager* ui = Interface();

  if (tag == "coin") {
    PlaySound(&Soundmanager::PlayCoinSound);
    // The effect appears where the coin was, but is parented to the runner and so travels with it.
    if (destroicoin) engine::Instantiate(destroicoin, at, transform().rotation(), &transform());
    // Specially named coins end the flights: "coinend" the short one, "coinendtem2" the long one.
    if (name == "coinend") StartRoutine(exitdelaydestroiitem());
    if (name == "coinendtem2") StartRoutine(exitdelaydestroiitemlong());
    // Three coins add 6 while x2coin is on and 3 otherwise.
    UImanager::coin += Manageritem::x2coin ? 2 : 1;
  } else if (tag == "iteamgiay") {
    GetGiay();
    if (ui) ui->StartRoutine(ui->delayslideritemgiay(0));
  } else if (tag == "x2coin") {
    StartRoutine(EffectWenHavaeItem());
    PlaySound(&Soundmanager::Getitemplay);
    if (ui) ui->StartRoutine(ui->delayslideritemx2(0));
  } else if (tag == "namcham") {
    GetIkmagnet();
    if (ui) ui->StartRoutine(ui->delayslideritemhut(0));
  } else if (tag == "bay") {
    StartRoutine(EffectWenHavaeItem());
    if (IKanimation* hands = IKanimation::IKMAGNET.get()) hands->SetIKBay();
    IKanimation::iklegth = 1;
    IKanimation::iklegth1 = 1;
    PlaySound(&Soundmanager::Getitemplay);
    SetVelocity({0, 0, 0});
    // Refuses further "bay" pickups until one of the flight-ending routines sets allowcall again.
    allowcall = false;
    StartRoutine(delaydestroiitem());
    // The sky coins are requested from a point 40 ahead of the pickup: one taken at z = 100 passes
    // 140.
    if (Makesupway* track = Makesupway::makemap.get())
      track->StartRoutine(track->creacoinforitemfly(at.z + 40));
    // Set here because delaydestroiitem does not set it, whereas the long flight's routine sets
    // baylongcoin itself.
    Manageritem::baycoin = true;
  } else if (tag == "hopqua") {
    StartRoutine(EffectWenHavaeItem());
    PlaySound(&Soundmanager::Getitemplay);
    Manageritem::box = true;
  } else if (tag == "key") {
    PlaySound(&Soundmanager::Getitemplay);
    StartRoutine(EffectWenHavaeItem());
    if (managerdata::manager) managerdata::manager->savekey(1);
  } else if (tag == "baycao") {
    SetAnimationFlag("van", false);
    if (Makesupway* track = Makesupway::makemap.get()) {
      track->StartRoutine(track->createcoinforitemflylong(at.z + 50));
    }
    // A long flight replaces a short one in progress, so the short one's hand pose, animation,
    // mass and jetpack object are undone first. Gravity stays off because delaydestroiitemlong
    // goes on to float the body again.
    if (Manageritem::baycoin) {
      Manageritem::baycoin = false;
      if (IKanimation* hands = IKanimation::IKMAGNET.get()) hands->Deleteikbay();
      SetAnimationFlag("bay", false);
      if (rb) rb->SetMass(1);
      SetGravity(false);
      if (baycao) baycao->SetActive(false);
    }

    StartRoutine(EffectWenHavaeItem());
    PlaySound(&Soundmanager::Getitemplay);
    // Blocks short flights during the long one; exitdelaydestroiitemlong lifts the block.
    allowcall = false;
    StartRoutine(delaydestroiitemlong());
  } else if (tag == "van") {
    StartRoutine(EffectWenHavaeItem());
    PlaySound(&Soundmanager::Getitemplay);
    if (managerdata::manager) managerdata::manager->savevan(1);
    StartRoutine(delayfordestroiitemmain());
  }
}

void Playermuving::OnTriggerStay(const engine::Collision& collision) {
  if (collision.tag == "backmap") SetCameraHeight(2);
  // Removes a coin whose entry was missed; it is not counted.
  if (collision.tag == "coin" && collision.gameObject) engine::Destroy(*collision.gameObject);
}

void Playermuving::OnTriggerExit(const engine::Collision& collision) {
  if (collision.tag == "water") SliderDeActive();
  if (collision.tag == "backmap") SetCameraHeight(2);
  if (collision.tag == "dowleft") {
    engine::Log::Write("upleft");
    SetCameraHeight(2);
  }
  // A coin that is still there when the runner leaves it is removed without being counted.
  if (collision.tag == "coin" && collision.gameObject) engine::Destroy(*collision.gameObject);
}

// Stops the runner, records the death and switches to the death pose. It may be entered again
// after the run has ended; the pose is then reapplied, but nothing is recorded twice.
void Playermuving::enterthedie() {
  SetVelocity({0, 0, 0});
  SetCameraHeight(2);
  backnowmuvingship = true;
  // Read before isplay is cleared, so that the death record and the lost screen happen once per
  // run.
  const bool wasPlaying = isplay;
  isplay = false;
  gettranformofplayerforitemvantomuving = transform().position().z;
  if (wasPlaying) {
    RunLog::RecordDeath(hitTag_, transform().position().z, UImanager::distanceValue);
    if (UImanager* ui = Interface()) ui->Lost();
  }
  SetAnimationFlag("die", true);
  SetAnimationFlag("jump", false);
  SetAnimationFlag("roll", false);
  SetAnimationFlag("cut", false);
  SetAnimationFlag("again", false);
}

// Ends the run with the death pose but writes no death record, does not call Lost() and leaves the
// velocity alone.
void Playermuving::Enterdieinfart() {
  SetCameraHeight(2);
  backnowmuvingship = true;
  isplay = false;
  gettranformofplayerforitemvantomuving = transform().position().z;
  SetAnimationFlag("die", true);
  SetAnimationFlag("jump", false);
  SetAnimationFlag("cut", false);
  SetAnimationFlag("again", false);
}

// Moves checkdie onto the runner. It is called on entering "upcamera" and on each "taungang"
// report, so checkdie follows the runner during that contact.
void Playermuving::backtodie() {
  if (checkdie) checkdie->transform().SetPosition(transform().position());
}

engine::Routine Playermuving::delayanimationwentouchtheship() {
  SetAnimationFlag("touchship", true);
  co_await engine::WaitForSeconds(0.1f);
  SetAnimationFlag("touchship", false);
}

engine::Routine Playermuving::waitforTrigger(engine::Handle<engine::GameObject> coll) {
  co_await engine::WaitForSeconds(0.1f);
  engine::GameObject* zone = coll.get();
  engine::Transform* first = zone ? zone->transform().GetChild(0) : nullptr;
  if (!first) {
    engine::Log::Write("Playermuving: the fall zone has no child to show");
    co_return;
  }
  first->gameObject().SetActive(true);
}

// Allplayer and Slider are matched by index: if the current character is Allplayer[2], Slider[2]
// is shown. Slider may be shorter or hold empty entries; the animation flag is set all the same.
void Playermuving::SliderActive() {
  const std::string current = managerdata::manager ? managerdata::manager->Getnowcharacter() : std::string();
  for (std::size_t i = 0; i < Allplayer.size(); ++i) {
    if (!Allplayer[i] || Allplayer[i]->name != current) continue;
    engine::Log::Write(std::to_string(i) + " slider");
    if (i < Slider.size() && Slider[i]) Slider[i]->SetActive(true);
    SetAnimationFlag("slider", true);
  }
}

// Repeats the name lookup of SliderActive to hide the same entry and clear the flag.
void Playermuving::SliderDeActive() {
  const std::string current = managerdata::manager ? managerdata::manager->Getnowcharacter() : std::string();
  for (std::size_t i = 0; i < Allplayer.size(); ++i) {
    if (!Allplayer[i] || Allplayer[i]->name != current) continue;
    if (i < Slider.size() && Slider[i]) Slider[i]->SetActive(false);
    SetAnimationFlag("slider", false);
  }
}

// Turns the model to face backward and sets it slightly aside, down and behind: with the runner at
// (0, 1, 50) the model goes to (-0.5, 0, 49.4). Only the model moves, not the runner.
void Playermuving::Inthecatch() {
  if (!playermodol) return;
  playermodol->transform().SetEulerAngles({0, 180, 0});
  playermodol->transform().SetPosition(transform().position() + Vec3(-0.5f, -1, -0.6f));
}

// The flag outlasts this routine; OurtCut or the next Jump clears it.
engine::Routine Playermuving::OntheCasth() {
  SetAnimationFlag("cash", true);
  co_await engine::NextFrame();
}

void Playermuving::OurtCut() {
  SetAnimationFlag("cash", false);
}

// Reapplies the death pose ten times at 0.1 s intervals, about one second in all, so that other
// animation changes in that time do not stick. It stops early once isplay is true again.
engine::Routine Playermuving::DelaytoFixAnimation() {
  for (int i = 0; i < 10 && !isplay; ++i) {
    SetAnimationFlag("cut", true);
    SetAnimationFlag("die", true);
    SetAnimationFlag("again", false);
    co_await engine::WaitForSeconds(0.1f);
  }
}

void Playermuving::gamelost() {
  if (animationPlayer) SetAnimationFlag("die", true);
  isplay = false;
}

void Playermuving::Chết_Rồi() {
  isplay = false;
}

void Playermuving::fixanimation() {
  SetAnimationFlag("again", true);
}

void Playermuving::SetAnimationTrigger(const char* name) {
  if (animationPlayer) animationPlayer->SetTrigger(name);
}

void Playermuving::SetGravity(bool on) {
  if (rb) rb->SetUseGravity(on);
}

}  // namespace game
