// The head-start button offered at the start of a run, and the shop's closing.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/ui/PanelOps.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

using panel::Show;
using panel::Write;

namespace {

/// The button is live only once the runner is past the start stretch.
constexpr float kLiveBeyondZ = 10;
/// The button hides this long after it is offered.
constexpr float kOfferSeconds = 3;
/// A second tap is refused this long after a first.
constexpr float kTapGap = 1;
/// The long flight's coin trail begins this far ahead of the runner.
constexpr float kTrailAhead = 40;

int HeadStarts() {
  return engine::SettingsStore::Current().GetInt(storedkey::fly);
}

void SetDisplayFlag(const engine::Handle<engine::GameObject>& display, bool used) {
  engine::GameObject* shown = display.get();
  if (auto* look = shown ? shown->GetComponent<engine::Animator>() : nullptr) look->SetBool("clic", used);
}

}  // namespace

void UImanager::showitembuyflylong() {
  const int fly = HeadStarts();
  engine::GameObject* button = btnitemfly ? &btnitemfly->gameObject() : nullptr;
  if (fly > 0) {
    if (button) button->SetActive(true);
    const Playermuving* runner = Playermuving::player.get();
    if (runner && runner->transform().position().z > kLiveBeyondZ) SetHeadStartLive(true);
  } else if (button) {
    button->SetActive(false);
  }
  Write(CountItemFly, fly);
}

engine::Routine UImanager::timerforshowbtnitem() {
  co_await engine::WaitForSeconds(kOfferSeconds);
  if (btnitemfly) Show(&btnitemfly->gameObject(), false);
}

void UImanager::ClicOnFly() {
  if (!delayforgetitemfly || !Playermuving::isplay) return;
  // Only a head start that is owned, and never over a long flight already under way.
  if (HeadStarts() <= 0 || Manageritem::baylongcoin) return;
  if (Perencamera* rig = Perencamera::managerscen.get()) rig->ShowEffcts(true);
  delayforgetitemfly = false;
  StartRoutine(GetFlyItem());
  Manageritem::usingbayitembuy = true;
  Playermuving* runner = Playermuving::player.get();
  if (Makesupway* track = Makesupway::makemap.get(); track && runner)
    track->StartRoutine(track->createcoinforitemflylong(runner->transform().position().z + kTrailAhead));
  SetDisplayFlag(panelshowitem, true);
  if (managerdata::manager) managerdata::manager->SaveFly(-1);
  if (runner) runner->StartRoutine(runner->delaydestroiitemlong());
  const int left = HeadStarts();
  Write(CountItemFly, left);
  if (left <= 0 && btnitemfly) Show(&btnitemfly->gameObject(), false);
}

engine::Routine UImanager::GetFlyItem() {
  co_await engine::WaitForSeconds(kTapGap);
  delayforgetitemfly = true;
}

void UImanager::OnOpenFlyAgain() {
  if (HeadStarts() > 0) SetDisplayFlag(panelshowitem, false);
}

void UImanager::CloseShop() {
  Show(shoppanel, false);
}

}  // namespace game
