/*
 * Freezes a run by setting the engine's time scale to 0 while the static datatime keeps the scale
 * it had. Resume brings back the sound, the display and the swipes and shows the countdown, but
 * leaves the time scale alone. The settings pair works through ispause, which UImanager reads on
 * closing its settings panel to decide whether closemenuseting must run too.
 */
#include "game/ui/inthepanelpause.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "game/runner/Playermuving.h"
#include "game/runner/SwipeControls.h"
#include "game/ui/Delaystart.h"
#include "game/ui/PanelOps.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/autoscale.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<inthepanelpause>, inthepanelpause::pauses);
SWITCHYARD_STATIC(float, inthepanelpause::datatime, 1);
SWITCHYARD_STATIC(bool, inthepanelpause::ispause, false);
SWITCHYARD_STATIC(bool, inthepanelpause::fixFlylong, false);

using panel::Show;

namespace {
/// A run is paused only once it has come up to pace.
constexpr float kPausableAbove = 10;
}  // namespace

void inthepanelpause::Start() {
  pauses = this;
}

void inthepanelpause::pause() {
  if (Playermuving::speedmuving > kPausableAbove && Delaystart::delaysecons == Delaystart::kFrom) {
    // Pads the texts before the freeze, so that a plain number written since the last frame does
    // not stay on screen.
    if (autoscale* zeros = autoscale::atsc.get()) zeros->toscale();
    if (Soundmanager* sounds = Soundmanager::soundmanager.get()) sounds->Pause();
    Show(panelpause, true);
    Show(panelshowitem, false);
    engine::Log::Write(std::to_string(datatime));
    // A second pause finds the scale already at 0 and must not save it: after pausing at 0.8,
    // datatime stays 0.8, whereas a saved 0 would leave the run frozen after the countdown.
    if (engine::Time::timeScale() != 0) datatime = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    // Swipes wait while the run is paused, and only then.
    if (SwipeControls* swipes = swipe.get()) swipes->SetEnabled(false);
  }
  engine::Log::Write("Puase ads");
  if (!ads) {
    ads = true;
    engine::Log::Write("No advertising service: no interstitial is shown");
  }
}

void inthepanelpause::Resume() {
  Show(showtextwhait, true);
  if (Soundmanager* sounds = Soundmanager::soundmanager.get()) sounds->Continued();
  Show(panelpause, false);
  engine::Log::Write(std::to_string(datatime));
  Show(panelshowitem, true);
  if (SwipeControls* swipes = swipe.get()) swipes->SetEnabled(true);
}

void inthepanelpause::OnenMenuSetting() {
  Show(panelmain, true);
  Show(panelseting, true);
  for (const auto* hidden : {&btnMe, &btnbuyvan, &btnsetinginthemain, &btnopenshopinthemain, &tabplaymain})
    Show(*hidden, false);
  ispause = true;
}

void inthepanelpause::closemenuseting() {
  Show(panelmain, false);
  ispause = false;
}

}  // namespace game
