/*
 * Moves the camera rig after the followed object and runs the start of play. playallgame prepares
 * the runner and the chaser, then starts the coroutines that set the time scale, release the
 * opening animation, enable following and ramp up the rates. LateUpdate reads what they leave in
 * the shared fields, so the rig stays put until checkstart has run.
 */
#include "game/runner/Perencamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/SettingsStore.h"
#include "game/runner/Playermuving.h"
#include "game/runner/emty.h"
#include "game/track/Manageritem.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<Perencamera>, Perencamera::managerscen);
SWITCHYARD_STATIC(float, Perencamera::heightDamping, 2);
SWITCHYARD_STATIC(float, Perencamera::heightDamping2, 3);
SWITCHYARD_STATIC(bool, Perencamera::isfollow, false);
SWITCHYARD_STATIC(bool, Perencamera::isfolowwenstartnew, false);

void Perencamera::Start() {
  managerscen = this;
  // These two statics outlive the component, so a new rig would otherwise inherit the raised rate
  // and following already switched on.
  heightDamping2 = 3;
  isfolowwenstartnew = false;
  isfolowsoll = true;
  alow = true;
}

void Perencamera::LateUpdate() {
  const Playermuving* runner = Playermuving::player.get();
  const engine::Transform* followed = target.get();
  // isfollow stands in for a run being played, but not for isfolowwenstartnew, which is needed in
  // both cases.
  if (!((runner && Playermuving::isplay) || isfollow) || !followed || !isfolowwenstartnew) return;
  if (runner && !Manageritem::baycoin && !Manageritem::baylongcoin) {
    const float y = runner->transform().position().y;
    // Below y 4 the height is left alone, so the value last set elsewhere holds.
    if (y > 5) {
      height = 1;
    } else if (y >= 4) {
      height = 2;
    }
  }
  const engine::Vec3 to = followed->position();
  const engine::Vec3 at = transform().position();
  const float dt = engine::Time::deltaTime();
  // Each rate times the frame time is the share of the gap closed: rate 2 and a 0.02 s frame close
  // 4 per cent.
  const float y = engine::Lerp(at.y, to.y + height, heightDamping * dt);
  const float x = engine::Lerp(at.x, to.x + height1, heightDamping1 * dt);
  const float z = engine::Lerp(at.z, to.z + height2, heightDamping2 * dt);
  transform().SetPosition({x, y, isfolowsoll ? z : to.z - distance});
}

void Perencamera::playallgame() {
  if (!alow) return;
  height = 2;
  amin = GetComponent<engine::Animator>();
  if (Playermuving* runner = Playermuving::player.get()) runner->intheplaysceenmain();
  if (emty* chaser = emty::emtyplayer.get()) chaser->StartRoutine(chaser->animationrunplay());
  StartRoutine(delaydisball());
  StartRoutine(checkstart());
  // delaydisball sets this back to true after its 0.01 s wait, so the flag only blocks repeated
  // calls in between.
  alow = false;
}

engine::Routine Perencamera::delaydisball() {
  // A first-time player runs slower.
  const bool firstTime = !engine::SettingsStore::Current().HasKey(storedkey::hd);
  engine::Time::SetTimeScale(firstTime ? 0.6f : 0.8f);
  StartRoutine(folowTaget());
  if (UImanager* ui = UImanager::uimanager.get()) ui->coinforuplv = 1000;
  co_await engine::WaitForSeconds(0.01f);
  if (engine::Animator* opening = amin.get()) opening->SetEnabled(false);
  alow = true;
  co_await engine::WaitForSeconds(3);
}

engine::Routine Perencamera::checkstart() {
  isfolowwenstartnew = true;
  co_return;
}

engine::Routine Perencamera::folowTaget() {
  Playermuving* runner = Playermuving::player.get();
  if (runner && runner->transform().position().z >= 10) {
    // A restart after the run has moved on: the camera swings in from further back.
    runner->transform().Translate({0, 0, -5}, engine::Space::World);
    // Moving the rig back 7 against the runner's 5 opens a further gap of 2 units.
    transform().Translate({0, 0, -7}, engine::Space::World);
    distance = 15;
    // 110 steps of 0.1 bring the distance from 15 to about 4. This branch returns without touching
    // the run speed or the smoothing rate.
    for (int i = 0; i < 110; ++i) {
      co_await engine::WaitForSeconds(0.001f);
      distance -= 0.1f;
    }
    co_return;
  }
  for (int i = 0; i < 100; ++i) {
    co_await engine::WaitForSeconds(0.002f);
    // A speed of 15 still passes the test, so the ramp ends at 16.
    if (Playermuving::speedmuving <= 15) Playermuving::speedmuving += 1;
    if (heightDamping2 <= 25) {
      heightDamping2 += 1;
      // The exact comparison works because the rate climbs from 3 in whole steps, reaching 20 on
      // the 17th. From then on LateUpdate pins the rig at distance behind the target.
      if (heightDamping2 == 20) {
        isfolowsoll = false;
        heightDamping2 = 20;
        co_return;
      }
    }
  }
}

void Perencamera::GetItemFly() {
  heightDamping = 1;
}

engine::Routine Perencamera::delay() {
  co_await engine::WaitForSeconds(2);
  heightDamping = 5;
}

void Perencamera::ShowEffcts(bool value) {
  if (EffctsFly) EffctsFly->SetActive(value);
}

}  // namespace game
