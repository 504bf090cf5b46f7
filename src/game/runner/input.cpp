#include "game/runner/input.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/runner/Playermuving.h"
#include "game/track/Manageritem.h"
#include "game/ui/UImanager.h"

namespace game {

void input::Start() {
  delaytimerforitemvan = 0;
  alow = 0;
  alow1 = 0;
  lasttimer = 0;
  secontme = 0;
}

void input::Update() {
  if (Playermuving::player && Playermuving::isplay && !Manageritem::van) getinputitemvan();
}

void input::getinputitemvan() {
  const float frame = engine::Time::deltaTime();
  delaytimerforitemvan += frame;
  const engine::Vec3 at = Playermuving::player->transform().position();
  if (Manageritem::van || Manageritem::baycoin || at.y >= 11 || at.z <= -2 || !UImanager::getvan ||
      frame == 0) {
    return;
  }
  if (engine::Input::GetKeyDown(engine::Key::Space)) {
    StartRoutine(inthevanite());
    return;
  }

  const bool pressed = engine::Input::GetMouseButtonDown(0);
  // Only a press after the first one is a second tap: a release seen before any press (a touch
  // that began before the run, or was held across the reset) must not turn one tap into two.
  const bool firstTapSeen = alow == 1;
  if (pressed && alow == 0) {
    alow = 1;
    lasttimer = delaytimerforitemvan;
  }
  if (engine::Input::GetMouseButtonUp(0) && alow1 == 0) alow1 = 1;
  if (pressed && firstTapSeen && alow1 == 1) {
    secontme = delaytimerforitemvan;
    if (delaytimerforitemvan - lasttimer <= 0.2f && !Manageritem::baycoin) StartRoutine(inthevanite());
    StartRoutine(delayclicagain());
  }
}

engine::Routine input::inthevanite() {
  co_await engine::WaitForSeconds(0);
  if (Playermuving* runner = Playermuving::player.get())
    runner->StartRoutine(runner->delayfordestroiitemmain());
}

engine::Routine input::delayclicagain() {
  co_await engine::WaitForSeconds(1);
  alow = 0;
  alow1 = 0;
}

}  // namespace game
