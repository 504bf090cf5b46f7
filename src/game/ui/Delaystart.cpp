/*
 * Counts the resume countdown down in step with the animator's events, one number per beat.
 * Enabling the object resets the shared count and restarts the beats; each showdelaytext then
 * takes one off, and the last one restores the time scale, releases the runner and hides the
 * object.
 */
#include "game/ui/Delaystart.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "game/runner/Playermuving.h"
#include "game/ui/PanelOps.h"
#include "game/ui/inthepanelpause.h"

namespace game {

SWITCHYARD_STATIC(int, Delaystart::delaysecons, Delaystart::kFrom);

void Delaystart::OnEnable() {
  panel::Write(delaysecon, delaysecons);
  delaysecons = kFrom;
  // The beats start over with each countdown.
  if (auto* beats = GetComponent<engine::Animator>()) {
    beats->SetController(beats->runtimeAnimatorController());
    beats->SetEnabled(true);
  }
}

void Delaystart::showdelaytext() {
  panel::Write(delaysecon, delaysecons);
  delaysecons -= 1;
  Playermuving* runner = Playermuving::player.get();
  // Beats showing 3, 2 and 1 leave 2, 1 and 0: the first two keep the runner paused, the third
  // falls through and resumes the run.
  if (delaysecons > 0) {
    if (runner) runner->PauseGame();
    return;
  }
  delaysecons = kFrom;
  if (auto* beats = GetComponent<engine::Animator>()) beats->SetEnabled(false);
  engine::Time::SetTimeScale(inthepanelpause::datatime);
  if (runner) runner->ExitPause();
  gameObject().SetActive(false);
}

void Delaystart::Getvalue() {
  panel::Write(delaysecon, delaysecons);
}

}  // namespace game
