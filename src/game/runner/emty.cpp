/*
 * Drives the chaser: Start dresses it by the stored level, the approach routines shrink
 * folow::distance, and startatact decides whether a hit means a catch. The static counter die
 * links them: at 1 the next hit catches, at 0 it takes two. A catch changes the shared distance,
 * side offset and grip weights, which ResutTranformemty puts back.
 */
#include "game/runner/emty.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/store/SettingsStore.h"
#include "game/runner/IkEmty.h"
#include "game/runner/Playermuving.h"
#include "game/runner/folow.h"
#include "game/track/Manageritem.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/inthepanelpause.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<emty>, emty::emtyplayer);
SWITCHYARD_STATIC(int, emty::die, 1);
SWITCHYARD_STATIC(bool, emty::isfolowplayer, false);
SWITCHYARD_STATIC(bool, emty::alowcallhere, true);
SWITCHYARD_STATIC(bool, emty::isactac, false);

namespace {

/// The stored level's look: the siren in levels 0–3, 10–13 and 20–23, the granny in 4–9, 14–19 and
/// 24–29, and the scene's own figure from 30 on.
enum class Look { Siren, Granny, Own };

/// The closing distance the approach stops at: counted down by 0.2 from 10 it is reached in 40 steps
/// (the allowance keeps float rounding from adding a 41st).
constexpr float kClose = 2 + 1e-3f;

Look LookOf(int level) {
  // Negative levels must leave here, since their remainder is 0 or below and would pass as Siren.
  // Level 12 leaves 2, the siren; level 17 leaves 7, the granny.
  if (level < 0 || level >= 30) return Look::Own;
  return level % 10 <= 3 ? Look::Siren : Look::Granny;
}

}  // namespace

void emty::Start() {
  emtyplayer = this;
  alowcallhere = true;
  amin = GetComponent<engine::Animator>();
  isactac = false;
  isfolowplayer = false;
  // The first child is the fallback figure; it stays in con when the level has its own look or the
  // chosen figure is unassigned.
  engine::Transform* first = transform().GetChild(0);
  con = first ? &first->gameObject() : nullptr;
  die = 1;
  const int level = engine::SettingsStore::Current().GetInt(storedkey::Level, 0);
  const Look look = LookOf(level);
  if (look == Look::Own) return;
  const engine::Handle<engine::GameObject>& figure = look == Look::Siren ? siren : granny;
  if (!figure) return;
  con = figure;
  con->SetActive(true);
  if (engine::GameObject* skeleton = enemy.get()) {
    if (auto* animator = skeleton->GetComponent<engine::Animator>()) {
      // The skeleton's animator needs the avatar that matches the figure shown.
      animator->avatar = look == Look::Siren ? sirenAvatar : grannyAvatar;
    }
  }
}

void emty::Update() {
  if (!isactac || !playertaget) return;
  // With the runner at z 50, the approach counts as finished from z 48 on.
  if (transform().position().z >= playertaget->transform().position().z - 2) isactac = false;
}

// Closes in, stays near for a while, then falls back and hides. Until the fall-back die is left
// alone, so a hit in that time can catch the runner.
engine::Routine emty::animationrunplay() {
  if (con) con->SetActive(true);
  int counter = 0;
  // One step per frame; the cap of 100 ends the loop even if other code keeps raising the
  // distance.
  for (int i = 0; i < 100 && folow::distance > kClose; ++i) {
    folow::distance -= 0.2f;
    co_await engine::NextFrame();
  }
  SetAnimatorBool("play", true);
  isfolowplayer = true;
  co_await engine::WaitForSeconds(0.2f);
  for (;;) {
    co_await engine::WaitForSeconds(0.2f);
    if (inthepanelpause::fixFlylong) {
      co_await engine::WaitForSeconds(3);
      inthepanelpause::fixFlylong = false;
    }
    // Passes on the 31st tick of 0.2 s, about 6.2 s in, plus 3 s for a fixFlylong pause.
    if (++counter <= 30) continue;
    if (!Playermuving::isplay) co_return;
    isfolowplayer = false;
    // From here a first hit just raises die to 1, and a second one catches.
    die = 0;
    co_await engine::WaitForSeconds(2);
    // It waits a second more for the closing distance to open again, which nothing does.
    for (int i = 0; i < 100 && folow::distance < 10; ++i)
      co_await engine::WaitForSeconds(0.01f);
    if (Playermuving::isplay && con) con->SetActive(false);
    co_return;
  }
}

void emty::startatact() {
  die += 1;
  if (die != 2) return;
  OnanimationCash();
  // A hoverboard ride keeps the run from being lost here. Either way die returns to 0 below, so
  // counting starts over.
  if (!Manageritem::van) {
    if (UImanager* ui = UImanager::uimanager.get()) ui->Lost();
    if (Playermuving* runner = Playermuving::player.get()) {
      runner->enterthedie();
      runner->StartRoutine(runner->DelaytoFixAnimation());
    }
  }
  die = 0;
}

// Closes alowcallhere for 0.1 s. It is a gate for callers that test it; startatact itself does
// not.
engine::Routine emty::alowcalltheactact() {
  alowcallhere = false;
  co_await engine::WaitForSeconds(0.1f);
  alowcallhere = true;
}

void emty::OnanimationCash() {
  SetAnimatorBool("cut", true);
  Playermuving* runner = Playermuving::player.get();
  if (!runner) return;
  runner->StartRoutine(runner->OntheCasth());
  folow::distance = 0.5f;
  // The hand nearer the runner grips it.
  if (runner->transform().position().x <= -2) {
    IkEmty::iklegth1 = 1;
    folow::height1 = 0.5f;
    transform().SetEulerAngles({0, -160, 0});
  } else {
    IkEmty::iklegth = 1;
    folow::height1 = -1.3f;
    transform().SetEulerAngles({0, 120, 0});
  }
  runner->Inthecatch();
}

void emty::exittheactack() {
  isfolowplayer = false;
  die = 0;
  if (con) con->SetActive(false);
}

// Undoes OnanimationCash. The distance, offset and grip weights are static, so they would
// otherwise carry over into the next stretch of play.
void emty::ResutTranformemty() {
  folow::distance = 10;
  IkEmty::iklegth = 0;
  IkEmty::iklegth1 = 0;
  folow::height1 = 0;
  transform().SetEulerAngles({0, 0, 0});
  SetAnimatorBool("cut", false);
}

void emty::OnthePause() {
  if (amin) amin->SetEnabled(false);
}

void emty::OntheResume() {
  if (amin) amin->SetEnabled(true);
}

// Sets the chaser 10 units back for a new attempt; Update clears isactac once it is near again.
// With die at 1, the next hit catches.
void emty::Agan() {
  transform().Translate({0, 0, -10});
  isactac = true;
  alowcallhere = true;
  isfolowplayer = false;
  die = 1;
}

void emty::actac() {
  isactac = true;
}

void emty::actacisfolowplayer() {
  SetAnimatorBool("play", true);
}

void emty::intheplay() {
  if (con) con->SetActive(true);
  StartRoutine(waitPlay());
}

// Same closing steps as animationrunplay, but it ends by enabling the folow component after a
// second and has no timed retreat.
engine::Routine emty::waitPlay() {
  for (int i = 0; i < 100 && folow::distance > kClose; ++i) {
    folow::distance -= 0.2f;
    co_await engine::NextFrame();
  }
  co_await engine::WaitForSeconds(1);
  SetAnimatorBool("play", true);
  if (auto* follower = GetComponent<folow>()) follower->SetEnabled(true);
}

void emty::jump() {
  SetAnimatorBool("jump", true);
}

void emty::ExitJump() {
  SetAnimatorBool("jump", false);
}

// The animator is fetched in Start; without one the flag is dropped.
void emty::SetAnimatorBool(const char* name, bool value) {
  if (engine::Animator* animator = amin.get()) animator->SetBool(name, value);
}

}  // namespace game
