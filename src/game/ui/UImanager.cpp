// The interface controller's start of the scene and of a run, and the in-run display.
#include "game/ui/UImanager.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/runner/Playermuving.h"
#include "game/runner/folow.h"
#include "game/ui/PanelOps.h"
#include "game/ui/RunTotals.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/inthepanelpause.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<UImanager>, UImanager::uimanager);
SWITCHYARD_STATIC(int, UImanager::distanceValue, 0);
SWITCHYARD_STATIC(int, UImanager::coin, 0);
SWITCHYARD_STATIC(int, UImanager::coinforuplv, 5000);
SWITCHYARD_STATIC(bool, UImanager::getvan, false);
SWITCHYARD_STATIC(bool, UImanager::selectkey, false);
SWITCHYARD_STATIC(bool, UImanager::Playnowintheseleckey, false);

using panel::Show;
using panel::Write;

namespace {

constexpr float kLoadingStep = 0.04f;
constexpr int kLoadingSteps = 100;
/// The pace of the opening, before the camera rig's ramp.
constexpr float kOpeningSpeed = 5;
/// The pace rises by this much of time scale per doubling of the threshold, up to kTopSpeedUpScale.
constexpr float kSpeedUpStep = 0.05f;
constexpr float kTopSpeedUpScale = 1.1f;

engine::SettingsStore& Store() {
  return engine::SettingsStore::Current();
}

void PlayMusic() {
  if (Soundmanager* sounds = Soundmanager::soundmanager.get()) sounds->PlayBackgroudSound();
}

}  // namespace

bool UImanager::CampaignMode() {
  const std::string mode = Store().GetString(storedkey::Mode);
  return mode == "Distance" || mode == "Rescue";
}

void UImanager::Awake() {
  uimanager = this;
  engine::Application::SetTargetFrameRate(frameRate);
}

void UImanager::Start() {
  const int best = Store().GetInt(storedkey::coinmuving);
  if (best == 0) {
    Write(ShowHighscor3D, "High score");
  } else {
    Write(ShowHighscor3D, best);
  }
  SetingInStart();
  getvan = true;
  Closebox = true;
  ResetQuality();
  // The stored sound choice holds from the start, the settings panel's display with it.
  ShowSoundState();
}

void UImanager::SetingInStart() {
  ResetRunDisplay(true);
  Show(panelbox, false);
}

void UImanager::ResetRunDisplay(bool loading) {
  Write(yourkey, Store().GetInt(storedkey::key));
  coin = 0;
  distanceValue = 0;
  amin = camerafolow ? camerafolow->GetComponent<engine::Animator>() : nullptr;
  uimanager = this;
  Show(panellost, false);
  Show(panelseleckey, false);
  ShowBar(timeriteam, panelslidervan, false);
  ShowBar(timeriteamhut, panelsliderhut, false);
  ShowBar(timeriteamx2, panelsliderx2, false);
  ShowBar(timeriteamgiay, panelslidergiay, false);
  ShowBar(timeriteambay, panelsliderbay, false);
  Show(panelcoin, false);
  Show(paneloading, loading);
  if (loading) {
    StartRoutine(Loadingonthestart());
  } else {
    Show(panelmain, true);
  }
  alowcall = true;
  selectkey = false;
  showthenewsocore = false;
  Show(newcoinmaxmung, false);
  calll = true;
  Show(btnplay, true);
  CloseShop();
  buyitemboxintheshop = false;
  showitembuyflylong();
  if (btnitemfly) Show(&btnitemfly->gameObject(), false);
}

engine::Routine UImanager::Loadingonthestart() {
  Show(paneloading, true);
  awakemainmenu();
  Show(panelmain, false);
  for (int i = 0; i < kLoadingSteps; ++i) {
    co_await engine::WaitForSeconds(kLoadingStep);
    if (engine::Slider* bar = Ontheloading.get()) bar->SetValue(static_cast<float>(i));
    if (i != kLoadingSteps - 1) continue;
    const bool campaign = CampaignMode();
    Show(levelMap, campaign);
    Show(tabToStart, !campaign);
    if (!campaign) Show(panelmain, true);
    Show(paneloading, false);
    if (engine::Animator* opening = amin.get()) opening->SetEnabled(true);
    PlayMusic();
    awakemainmenu();
    engine::Log::Write("Loading done");
    if (startQueued_ && !campaign) play();
    startQueued_ = false;
  }
}

void UImanager::awakemainmenu() {
  Show(showsetting, false);
  const int van = Store().GetInt(storedkey::van);
  Write(showvan, van);
  Write(showcoin, Store().GetInt(storedkey::coin));
  Write(showkey, Store().GetInt(storedkey::key));
}

void UImanager::play() {
  Playermuving* runner = Playermuving::player.get();
  if (runner && runner->playermodol && MainplayerAnimator) {
    if (auto* animator = runner->playermodol->GetComponent<engine::Animator>())
      animator->SetController(MainplayerAnimator);
  }
  Show(panelcoin, true);
  Show(panelmain, false);
  // The tap-to-start area stands apart from the start screen (the campaign shows it alone), so it
  // closes with it.
  Show(tabToStart, false);
  Show(levelMap, false);
  banked_ = false;
  RunTotals::RecordRunStarted();
  engine::Log::Write("Run started");
  StartRoutine(Playdelay());
  if (Soundmanager* sounds = Soundmanager::soundmanager.get()) sounds->PlayPoliceSound();
}

engine::Routine UImanager::Playdelay() {
  co_await engine::WaitForSeconds(1);
  if (engine::Rigidbody* body = playerRigidbody.get()) body->SetKinematic(false);
  co_await engine::WaitForSeconds(1);
  folow::distance = 10;
  co_await engine::WaitForSeconds(0.5f);

  Playermuving::isplay = true;
  Playermuving::speedmuving = kOpeningSpeed;
  SetHeadStartLive(false);
  if (Playermuving* runner = Playermuving::player.get()) runner->muvingtomodelonthestart();
  showitembuyflylong();
  // The rig's opening plays; at its end play starts (the rig's playallgame).
  if (engine::Animator* opening = amin.get()) opening->SetTrigger("open");
  Show(btnplay, false);
  if (Store().GetInt(storedkey::fly) <= 0) co_return;

  co_await engine::WaitForSeconds(2);
  // Offered only while head starts are owned: one may have been spent meanwhile.
  if (Store().GetInt(storedkey::fly) <= 0 || !Playermuving::isplay) co_return;
  SetHeadStartLive(true);
  if (btnitemfly) Show(&btnitemfly->gameObject(), true);
  Write(CountItemFly, Store().GetInt(storedkey::fly));
  StartRoutine(timerforshowbtnitem());
}

void UImanager::SetHeadStartLive(bool live) {
  engine::Button* button = btnitemfly.get();
  if (!button) return;
  button->SetEnabled(live);
  // Its picture and its words: a head start that cannot be used yet is not shown half-drawn.
  for (engine::Graphic* look : button->gameObject().GetComponentsInChildren<engine::Graphic>(true))
    look->SetEnabled(live);
}

void UImanager::FixedUpdate() {
  if (Playermuving::player && Playermuving::isplay) {
    Show(panellost, false);
    Write(distanceText, distanceValue);
    Write(coinmain, coin);
    const int toBeat = Store().GetInt(storedkey::coinmuving) - distanceValue;
    if (toBeat > 0) {
      Write(gettex, toBeat);
    } else {
      Write(gettex, "000");
    }
    if (engine::Time::timeScale() <= kTopSpeedUpScale && coinforuplv < distanceValue) {
      coinforuplv *= 2;
      engine::Time::SetTimeScale(engine::Time::timeScale() + kSpeedUpStep);
    }
  }
  deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f;
  // "FPS : " and the rate to a float's seven significant digits; snprintf because the browser's
  // standard library has no floating-point to_chars.
  char readout[32];
  const int length = std::snprintf(readout, sizeof readout, "FPS : %.7g", static_cast<double>(1 / deltaTime));
  if (length > 0) Write(SHOW, std::string_view(readout, std::min<std::size_t>(length, sizeof readout - 1)));
}

void UImanager::Update() {
  if (panel::Shown(paneloading) && engine::Input::GetKeyDown(engine::Key::Return)) startQueued_ = true;
}

void UImanager::OnApplicationPause(bool paused) {
  // Leaving the game (focus lost, minimised, or an Android pause) keeps what was earned.
  Store().Save();
  applicationPaused_ = paused;
  if (paused) engine::Log::Write("Application paused: progress saved");
  if (!Playermuving::isplay) return;
  if (inthepanelpause* pauser = inthepanelpause::pauses.get()) pauser->pause();
}

void UImanager::Run() {
  Show(showInstructionPanel, CampaignMode());
}

void UImanager::MapClose() {
  Show(levelMap, false);
  Show(tabToStart, true);
}

engine::Routine UImanager::WaitDistanceRunPanel() {
  co_await engine::WaitForSeconds(2);
  Show(levelMap, true);
}

void UImanager::Ontherchangetimer() {
  const engine::Slider* slider = timer.get();
  if (!slider) return;
  Slidertimerdowload = slider->value() / 100;
  engine::Time::SetTimeScale(Slidertimerdowload);
}

void UImanager::Geetcoin() {
  Write(distanceText, distanceValue);
  Write(coinmain, coin);
}

}  // namespace game
