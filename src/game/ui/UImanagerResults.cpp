// The interface controller after a run: the results with their count-up, the new high score, the
// replay, the restart in place, and the ways out of the play scene.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/IKanimation.h"
#include "game/runner/IkEmty.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/runner/emty.h"
#include "game/track/goodCPU.h"
#include "game/ui/NewHighscore.h"
#include "game/ui/PanelOps.h"
#include "game/ui/RunTotals.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

using panel::Show;
using panel::Write;

namespace {

engine::SettingsStore& Store() {
  return engine::SettingsStore::Current();
}

/// The play scene, reloaded for a replay.
constexpr const char* kPlayScene = "mainlv";
constexpr int kCountUpSteps = 20;
constexpr float kCountUpStep = 0.06f;
constexpr float kReplayWait = 3;

/// The hands of the runner and the chaser let go: nothing reaches for a model that is about to go.
void ClearHands() {
  IkEmty::iklegth = 0;
  IkEmty::iklegth1 = 0;
  IKanimation::iklegth = 0;
}

void RequestInterstitial() {
  engine::Log::Write("No advertising service: no interstitial is shown");
}

}  // namespace

engine::Routine UImanager::playopenmenumainsocore() {
  // A run's coins go into the store once, whichever way the results were reached.
  if (!banked_) {
    banked_ = true;
    if (managerdata::manager) managerdata::manager->savecoin(coin);
    RunTotals::RecordBanked(coin);
    engine::Log::Write("Results: " + std::to_string(coin) + " coins banked");
  }
  Show(mainPanel, true);
  Playermuving::isplay = false;
  if (showthenewsocore) {
    if (Soundmanager* sounds = Soundmanager::soundmanager.get()) sounds->PlaynewHighscore();
    Show(newcoinmaxmung, true);
    showthenewsocore = false;
    Show(panelseleckey, false);
    co_await engine::WaitForSeconds(1);
  } else {
    co_await engine::NextFrame();
    ShowResults();
    Show(panelseleckey, false);
    co_await engine::WaitForSeconds(1);
  }
  alowcall = true;
  Show(notinapkey, false);
  RePlay();
}

void UImanager::ShowResults() {
  Write(yourcoinmuving, Store().GetInt(storedkey::coinmuving));
  StartRoutine(delayforcoinmuving(distanceValue, coin));
  Write(yourcoin, Store().GetInt(storedkey::coin));
  Write(yourkeytxt, Store().GetInt(storedkey::key));
  distanceValue = 0;
  coin = 0;
}

engine::Routine UImanager::delayforcoinmuving(int score, int coins) {
  const int scoreStep = score / kCountUpSteps;
  const int coinStep = coins / kCountUpSteps;
  int shownScore = 0;
  int shownCoins = 0;
  for (int i = 0; i < kCountUpSteps; ++i) {
    co_await engine::WaitForSeconds(kCountUpStep);
    shownScore += scoreStep;
    shownCoins += coinStep;
    Write(yourcoinmuvingnow, shownScore);
    Write(yourcoinnow, shownCoins);
  }
  Write(yourcoinmuvingnow, score);
  Write(yourcoinnow, coins);
}

void UImanager::RePlay() {
  engine::Time::SetTimeScale(1);
  ClearHands();
  Playermuving::backnowmuvingship = true;
  // One reload at a time: a second call while one waits would only ask for a second advertisement.
  if (replay_.running()) return;
  replay_ = StartRoutine(waitLoadingreplay());
}

engine::Routine UImanager::waitLoadingreplay() {
  engine::Log::Write("replay");
  RequestInterstitial();
  co_await engine::WaitForSeconds(kReplayWait);
  engine::SceneManager::LoadScene(kPlayScene);
}

void UImanager::tabtabcontinued() {
  StartRoutine(taptocontinuedinthenewsocore());
}

engine::Routine UImanager::taptocontinuedinthenewsocore() {
  if (NewHighscore* banner = NewHighscore::newhigh.get()) banner->backtotranform();
  Show(panelcoin, true);
  Show(opennewHideSocore, false);
  Show(newcoinmaxmung, false);
  Show(panellost, true);
  co_await engine::WaitForSeconds(1);
  ShowResults();
  Show(panellost, true);
}

void UImanager::LoaDingcharacterOnshowNewHideSocore() {
  Playermuving::isplay = false;
  Show(panelcoin, false);
  Show(opennewHideSocore, true);
  if (const engine::Transform* list = Lischaracter.get()) {
    for (engine::Transform* child : list->children())
      showlisChaRacTer.emplace_back(&child->gameObject());
  }
  const std::string current = Store().GetString(storedkey::nowcharacter);
  for (const auto& model : showlisChaRacTer) {
    if (engine::GameObject* m = model.get()) m->SetActive(m->name == current);
  }
}

void UImanager::GetAllValueToPanelCoinLost() {
  Write(yourcoin, Store().GetInt(storedkey::coin));
  Write(yourkeytxt, Store().GetInt(storedkey::key));
}

void UImanager::playAgain() {
  if (CampaignMode()) {
    engine::Time::SetTimeScale(1);
    ClearHands();
    Playermuving::backnowmuvingship = true;
    engine::SceneManager::LoadScene(kPlayScene);
    return;
  }
  if (!calll) return;
  RestartInPlace();
}

void UImanager::RestartInPlace() {
  // The restarted run must not be wiped by the reload the results had queued.
  if (replay_.running()) StopRoutine(replay_);
  Show(BtnPause, true);
  Playermuving* runner = Playermuving::player.get();
  if (runner) {
    if (auto* capsule = runner->GetComponent<engine::CapsuleCollider>()) {
      capsule->SetCenter(Playermuving::kStandingShape.center);
      capsule->SetRadius(Playermuving::kStandingShape.radius);
      capsule->SetHeight(Playermuving::kStandingShape.height);
    }
  }
  engine::Time::SetTimeScale(0.8f);
  Playermuving::speedmuving = 15;
  Playermuving::isplay = true;
  Show(Playagainshowhide, false);
  calll = false;
  coin = 0;
  distanceValue = 0;
  Show(panellost, false);
  Show(panelseleckey, false);
  ShowBar(timeriteam, panelslidervan, false);
  Show(paneloading, false);
  // What the decline changed for the results goes back for the new run: the results close, the
  // camera sees the yard again and the pickups ahead wake.
  Show(mainPanel, false);
  Show(newcoinmaxmung, false);
  Show(opennewHideSocore, false);
  if (Camerafolow* follower = Camerafolow::camfolowplayer.get()) {
    auto* view = follower->GetComponent<engine::Camera>();
    if (view && farClipBeforeResults_ > 0) view->farClipPlane = farClipBeforeResults_;
  }
  if (goodCPU* volume = goodCPU::intance.get()) volume->GetStartrotay(true);
  banked_ = false;
  RunTotals::RecordRunStarted();

  if (Perencamera* rig = Perencamera::managerscen.get()) rig->playallgame();
  StartRoutine(playagain());
  showitembuyflylong();
  if (emty* chaser = emty::emtyplayer.get()) chaser->ResutTranformemty();
  if (runner && runner->playermodol && MainplayerAnimator) {
    if (auto* animator = runner->playermodol->GetComponent<engine::Animator>())
      animator->SetController(MainplayerAnimator);
  }
}

engine::Routine UImanager::playagain() {
  Playermuving::isplay = true;
  co_await engine::WaitForSeconds(0.5f);
  calll = true;
  if (Playermuving* runner = Playermuving::player.get()) runner->clicontheplayagainseleckey();
  showitembuyflylong();
  OnOpenFlyAgain();
  for (int i = 0; i < 4; ++i) {
    co_await engine::WaitForSeconds(0.5f);
    if (Playermuving* runner = Playermuving::player.get()) runner->clicontheplayagainseleckey();
  }
  Show(Playagainshowhide, true);
  StartRoutine(timerforshowbtnitem());
}

void UImanager::Again() {
  // The start's reset without the loading bar, and the mystery box's panel left as it is.
  ResetRunDisplay(false);
}

void UImanager::gotohome() {
  // A paused run leaves at full speed: the next scene's waits would never end at time scale 0.
  engine::Time::SetTimeScale(1);
  ClearHands();
  Playermuving::backnowmuvingship = true;
  engine::SceneManager::LoadScene("MainMenu");
}

void UImanager::MainMenu() {
  engine::Time::SetTimeScale(1);
  engine::SceneManager::LoadScene(0);
}

void UImanager::ExitGame() {
  engine::Application::Quit();
}

}  // namespace game
