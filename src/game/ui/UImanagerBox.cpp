// The mystery box: presented, tapped open for one reward, closed.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelOps.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

using panel::Show;

namespace {
/// The box can be tapped open again this long after it opened, and closed this long after a tap.
constexpr float kReopenDelay = 5;
constexpr float kCloseDelay = 2;
}  // namespace

void UImanager::openbox() {
  Show(panelbox, true);
  boxRewarded_ = false;
  if (engine::Animator* look = boxanimation.get()) {
    // Each box is presented afresh, whatever the last one's animation was left at.
    look->SetController(look->runtimeAnimatorController());
    look->SetEnabled(true);
    look->SetBool("box", true);
  }
}

void UImanager::tabtothebox() {
  if (alowopen) {
    alowopen = false;
    StartRoutine(DelayforOpen());
    if (engine::Animator* look = boxanimation.get()) {
      look->Play("mian");
      look->SetBool("open", true);
    }
    // One box, one reward: opening it again only plays the opening again.
    if (!boxRewarded_) {
      boxRewarded_ = true;
      randumiteminthebox();
    }
    Show(showieffcts, true);
  }
  // The panel closes no sooner than 2 s after the latest tap.
  Closebox = false;
  if (closeDelay_.running()) StopRoutine(closeDelay_);
  closeDelay_ = StartRoutine(delayOpen());
}

engine::Routine UImanager::DelayforOpen() {
  co_await engine::WaitForSeconds(kReopenDelay);
  alowopen = true;
}

engine::Routine UImanager::delayOpen() {
  co_await engine::WaitForSeconds(kCloseDelay);
  Closebox = true;
}

void UImanager::randumiteminthebox() {
  managerdata* data = managerdata::manager.get();
  const char* reward = "";
  switch (engine::Random::Range(0, 3)) {
    case 0:
      reward = "Get 500 Chocolates";
      if (data) data->savecoin(500);
      break;
    case 1:
      reward = "Get 1000 Chocolates";
      if (data) data->savecoin(1000);
      break;
    case 2:
      reward = "x3 Cars";
      if (data) data->savevan(3);
      break;
    default:
      reward = "x1 Key revival";
      if (data) data->savekey(1);
      break;
  }
  if (engine::Text* text = yourrandumitembox.get()) {
    text->text = reward;
    text->gameObject().SetActive(true);
  }
  Show(showtexbox, true);
}

void UImanager::tabtoclosebox() {
  if (!Closebox) return;
  Show(showieffcts, false);
  if (engine::Animator* look = boxanimation.get()) {
    look->SetBool("open", false);
    look->SetBool("box", false);
  }
  if (engine::Text* text = yourrandumitembox.get()) text->gameObject().SetActive(false);
  Show(showtexbox, false);
  if (engine::Animator* look = boxanimation.get()) look->SetEnabled(false);
  Show(panelbox, false);
  if (!buyitemboxintheshop) {
    StartRoutine(playopenmenumainsocore());
  } else {
    buyitemboxintheshop = false;
  }
}

void UImanager::WatchToGetCoins() {
  // No advertising service in this build: no video is ready, so no coins.
  engine::Log::Write("No rewarded video is ready");
}

void UImanager::Reward1000Coins() {
  // Through managerdata, so that the reward is flushed at once.
  if (managerdata::manager) managerdata::manager->savecoin(1000);
}

}  // namespace game
