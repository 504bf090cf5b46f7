// The runner's side of a run's life: its start, the opening turn, the start of play, pause and
// resume, a continue after a death, the reset after giving up, the buy menu, and a monster level's
// finale.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/IkEmty.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/runner/emty.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"

namespace game {

namespace {

// Empty handles are skipped, so a scene may leave optional models unassigned.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// Root motion off: the runner's own motion moves it, never its animation.
void NoRootMotion(engine::Animator* animator) {
  if (animator) animator->applyRootMotion = false;
}

}  // namespace

// Runs at scene start and again from loadinganimation when the buy menu closes, so it must stay
// repeatable: it resets the play flags and fetches the body, head and model afresh.
void Playermuving::Start() {
  // Written as a negated test so that NaN is caught along with 0; negative values are kept.
  if (!(std::abs(mainvectory) > 0)) {
    engine::Log::Write("Playermuving: mainvectory must not be 0; using 15");
    mainvectory = 15;
  }
  // Has to precede the reads below, because it picks the playermodol whose angles and position are
  // stored, and the animator that goes with it.
  setTranformitem();
  engine::Transform* headChild = transform().Find("head");
  head = headChild ? &headChild->gameObject() : nullptr;
  if (playermodol) {
    rotationanimation = playermodol->transform().eulerAngles();
    posisonanimation = playermodol->transform().position();
  }
  savethetranformcheckformuvingvoin = transform().position().z;
  rb = GetComponent<engine::Rigidbody>();
  SetFLyLong(false);
  Show(baycao, false);
  backnowmuvingship = false;
  SetVan(false);
  allowcall = true;
  touchtheship = false;
  alowjupm = true;
  isplay = false;
  // The chaser and the swipe controls reach the runner through this handle.
  player = this;
  loaddatavan();
}

void Playermuving::muvingtomodelonthestart() {
  if (playermodol) playermodol->transform().LookAt({0, 0.2f, -3.3f});
  NoRootMotion(animationPlayer.get());
  SetAnimationFlag("play", true);
}

// Keeps the runner's z but resets lane and height, then puts the model one unit below the body
// with its yaw at 0. Both intheplaysceenmain and playagain build on it.
void Playermuving::PutOnTheMiddleLane() {
  engine::Vec3 p = transform().position();
  transform().SetPosition({yard::kMiddleLane, yard::kRunnerStartY, p.z});
  // Read back because the earlier copy still holds the old x and y.
  p = transform().position();
  posisonanimation = {p.x, p.y - 1, p.z};
  backtodie();
  if (playermodol) playermodol->transform().SetPosition(posisonanimation);
  // Changes the stored angles too, so later restores from rotationanimation also face straight
  // ahead until Start reads the model again.
  rotationanimation.y = 0;
  if (playermodol) playermodol->transform().SetEulerAngles(rotationanimation);
  NoRootMotion(animationPlayer.get());
}

void Playermuving::intheplaysceenmain() {
  PutOnTheMiddleLane();
  SetAnimationFlag("play", true);
  SetAnimationFlag("again", false);
  for (const auto& prop : {biinhxit, biinhxit1, biinhxit2})
    Show(prop, false);
}

// Gravity goes off together with the velocity, or a runner paused in mid-air would sink. Speed 0
// also closes the gate in SwipeControls, which wants more than 10.
void Playermuving::PauseGame() {
  speedmuving = 0;
  SetVelocity({0, 0, 0});
  if (rb) rb->SetUseGravity(false);
  if (animationPlayer) animationPlayer->SetEnabled(false);
  if (emty* chaser = emty::emtyplayer.get()) chaser->OnthePause();
}

void Playermuving::ExitPause() {
  if (emty* chaser = emty::emtyplayer.get()) chaser->OntheResume();
  SetVelocity({0, 0, 0});
  if (animationPlayer) animationPlayer->SetEnabled(true);
  // A flight resumed goes on flying: gravity comes back only with the ground.
  const bool flying = Manageritem::baylongcoin || Manageritem::baycoin;
  if (rb) rb->SetUseGravity(!flying);
  // The speed before the pause is not remembered: it is chosen anew, 28 under baylongcoin and 15
  // otherwise, baycoin included.
  speedmuving = Manageritem::baylongcoin ? 28 : 15;
}

// Lifts the body 4 units and sets the model one below it, so a body at y 1 goes to 5 and its model
// to 4. Colliders and gravity then let it come down onto the track.
void Playermuving::playnowthehere() {
  SetAnimationFlag("play", true);
  for (const char* flag : {"again", "die", "flylong", "van", "bay"})
    SetAnimationFlag(flag, false);
  NoRootMotion(animationPlayer.get());
  transform().Translate({0, 4, 0}, engine::Space::World);
  const engine::Vec3 p = transform().position();
  if (playermodol) {
    playermodol->transform().SetEulerAngles(rotationanimation);
    playermodol->transform().SetPosition({p.x, p.y - 1, p.z});
  }
  SetCollidersEnabled(true);
  if (rb) rb->SetUseGravity(true);
  touchtheship = false;
}

// Works in two steps: the runner is placed and the track cleared first, and half a second later
// gravity, colliders and the head's box come back.
engine::Routine Playermuving::playagain(int vlalue) {
  engine::Time::SetTimeScale(1);
  SetAnimationFlag("again", false);
  SetAnimationFlag("play", true);
  SetAnimationFlag("die", false);
  Makesupway* track = Makesupway::makemap.get();
  if (track) track->StartRoutine(track->MuvingbackAllemtyWendie());
  // Stays -1 while the runner is repositioned. No wait lies between here and the return to 1, so
  // the value is seen just by code called in between.
  Makesupway::backtobehigh = -1;
  PutOnTheMiddleLane();
  // With the runner at z 100, the obstacles are shuffled when checkshowx is above 130.
  if (track && Makesupway::checkshowx > transform().position().z + 30) track->randumtheemty();
  OurtCut();
  engine::Vec3 p = transform().position();
  transform().SetPosition({yard::kMiddleLane, p.y + 1, p.z});
  Makesupway::backtobehigh = 1;
  NoRootMotion(animationPlayer.get());
  co_await engine::WaitForSeconds(0.5f);

  if (rb) rb->SetUseGravity(true);
  SetCollidersEnabled(true);
  if (head) {
    if (auto* box = head->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  }
  // Argument 0 restarts this mark at the current z; other values keep the earlier one.
  if (vlalue == 0) savethetranformcheckformuvingvoin = transform().position().z;
  if (playermodol) playermodol->transform().SetEulerAngles(rotationanimation);
  NoRootMotion(animationPlayer.get());
  touchtheship = false;
}

void Playermuving::clicontheplayagainseleckey() {
  SetAnimationFlag("play", true);
  SetAnimationFlag("die", false);
  SetAnimationFlag("again", false);
}

// Stops the animator for the menu; loadinganimation turns it on again.
void Playermuving::OpenMenu3D() {
  if (animationPlayer) animationPlayer->SetEnabled(false);
}

void Playermuving::loadinganimation() {
  if (animationPlayer) animationPlayer->SetEnabled(true);
  // The model is turned back before Start runs, because Start stores whatever angles it finds; a
  // pose left over from the menu would otherwise become the stored one.
  playagainanimation();
  if (IkEmty* grip = IkEmty::IKMAGNET.get()) grip->sEttaget();
  Start();
  loaddatavan();
  setTranformitem();
  StartRoutine(delayFixposition());
}

// Repeats the turn five times, 0.02 s apart, so that a change made to the model's angles in that
// first tenth of a second does not last.
engine::Routine Playermuving::delayFixposition() {
  for (int i = 0; i < 5; ++i) {
    playagainanimation();
    co_await engine::WaitForSeconds(0.02f);
  }
}

void Playermuving::playagainanimation() {
  engine::Log::Write("Playeragainanimation call");
  if (playermodol) playermodol->transform().SetEulerAngles(rotationanimation);
}

// The index also selects from throwObjectHand, so both lists must keep the same character order.
// Empty slots are skipped, or an unset playermodol would match one; -1 means no match.
int Playermuving::CharacterIndex() const {
  for (std::size_t i = 0; i < Allplayer.size(); ++i) {
    if (Allplayer[i] && Allplayer[i] == playermodol) return static_cast<int>(i);
  }
  return -1;
}

// Clearing isplay stops swipes at once, while the throw follows 1.5 s later through WaitForThrow.
// Barriers, pickups, ships and the board are hidden for the finale.
void Playermuving::MonsterEndFunction() {
  isplay = false;
  if (animationPlayer && endAnimator) animationPlayer->SetController(endAnimator);
  const int i = CharacterIndex();
  // The hand list may be shorter than Allplayer; the throw is still scheduled then, and
  // ThrowObject logs the gap.
  if (i >= 0 && i < static_cast<int>(throwObjectHand.size()))
    Show(throwObjectHand[static_cast<std::size_t>(i)], true);
  StartRoutine(WaitForThrow());
  engine::Scene& scene = gameObject().scene();
  for (engine::GameObject* barrier : scene.FindAllWithTag("thanhchan"))
    barrier->SetActive(false);
  if (vantranform) vantranform->gameObject().SetActive(false);
  Show(magnet1, false);
  Show(magnet2, false);
  for (const char* tag : {"coin", "ship", "cau"}) {
    for (engine::GameObject* object : scene.FindAllWithTag(tag))
      object->SetActive(false);
  }
}

engine::Routine Playermuving::WaitForThrow() {
  co_await engine::WaitForSeconds(1.5f);
  ThrowObject();
}

void Playermuving::ThrowObject() {
  if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
  const int i = CharacterIndex();
  if (i < 0 || i >= static_cast<int>(throwObjectHand.size()) ||
      !throwObjectHand[static_cast<std::size_t>(i)]) {
    engine::Log::Write("Playermuving: no thrown object in this character's hand");
    return;
  }
  engine::GameObject& hand = *throwObjectHand[static_cast<std::size_t>(i)];
  // The held object is hidden as its copy appears at the same place and angle, so the two are not
  // seen together.
  hand.SetActive(false);
  if (throwObject) engine::Instantiate(throwObject, hand.transform().position(), hand.transform().rotation());
}

// The camera flag changes at once, but isMoveEnd waits 0.6 s in EndWait.
void Playermuving::EndMonsterLevel() {
  SetAnimationFlag("run", true);
  StartRoutine(EndWait());
  Perencamera::isfollow = true;
}

engine::Routine Playermuving::EndWait() {
  co_await engine::WaitForSeconds(0.6f);
  isMoveEnd = true;
  engine::GameObject* end = engine::GameObject::Find("Final Position");
  if (!end) engine::Log::Write("Playermuving: no \"Final Position\" to glide to");
  // May be null although isMoveEnd is already true, so code that glides there has to check it.
  finalPosition = end ? &end->transform() : nullptr;
}

}  // namespace game
