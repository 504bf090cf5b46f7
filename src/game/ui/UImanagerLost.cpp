// The interface controller at a death: the best score, the save-me offer, the continue with keys or
// an advertisement, and the decline.
#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/runner/Camerafolow.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/track/goodCPU.h"
#include "game/ui/PanelOps.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

using panel::Show;
using panel::Write;

namespace {

// Fetches the current store on each call instead of keeping a reference to it.
engine::SettingsStore& Store() {
  return engine::SettingsStore::Current();
}

Soundmanager* Sounds() {
  return Soundmanager::soundmanager.get();
}

void SetCameraHeight(float height) {
  if (Perencamera* rig = Perencamera::managerscen.get()) rig->height = height;
}

void FillRing(const engine::Handle<engine::Image>& ring, float amount) {
  if (engine::Image* image = ring.get()) image->SetFillAmount(amount);
}

}  // namespace

// Records the result of a death, then opens at most one offer for it. The scores are handled on
// every call, while alowcall guards the offer part against a second report.
void UImanager::Lost() {
  engine::SettingsStore& store = Store();
  // Compared before savemuving is handed this score, so the test is against the earlier best.
  // Equalling it is no record: with 1200 stored, 1200 fails and 1201 passes.
  if (store.GetInt(storedkey::coinmuving) < distanceValue) {
    Write(newsoccoretxt, distanceValue);
    showthenewsocore = true;
  }
  if (!store.HasKey(storedkey::hd)) {
    store.SetInt(storedkey::hd, 1);
    Makesupway::isnewgame = false;
  }
  store.Save();
  if (managerdata::manager) managerdata::manager->savemuving(distanceValue);
  if (engine::GameObject* monster = gameObject().scene().FindWithTag("MonsterFly")) monster->SetActive(false);
  Write(showhighscoreinpanellost, store.GetInt(storedkey::coinmuving));
  // One offer per death; none once a level's finish has begun.
  if (alowcall && !levelFinished_) {
    alowcall = false;
    // Counted before delayforAgain runs, because the price of the offer is worked out from this
    // number.
    checkthedie += 1;
    Write(yourkey, store.GetInt(storedkey::key));
    Write(yourkeyneed, needkey);
    StartRoutine(delayforAgain());
  }
  store.Save();
}

void UImanager::LostMe() {
  // Set first and not cleared here, so a Lost call that comes after the finish still stores its
  // scores but opens no offer.
  levelFinished_ = true;
  engine::SettingsStore& store = Store();
  if (store.GetInt(storedkey::coinmuving) < distanceValue) {
    Write(newsoccoretxt, distanceValue);
    showthenewsocore = true;
  }
  if (!store.HasKey(storedkey::hd)) {
    store.SetInt(storedkey::hd, 1);
    Makesupway::isnewgame = false;
  }
}

int UImanager::KeysForDeath(int deaths) {
  if (deaths <= 1) return 1;
  // The first two prices stand outside the power rule, which would ask 4 keys for the second
  // death. The third costs 1 << 3 = 8.
  if (deaths == 2) return 2;
  // 2 to the power of the death count: 8, 16, 32 ... and no more than an int holds.
  return deaths >= 31 ? INT_MAX : 1 << deaths;
}

// Opens the offer a moment after the death. offerOpen_ is what the answering methods test, so taps
// before this point do nothing.
engine::Routine UImanager::delayforAgain() {
  co_await engine::WaitForSeconds(0.25f);
  Show(panelseleckey, true);
  offerOpen_ = true;
  if (Soundmanager* sounds = Sounds()) sounds->Pause();
  if (Manageritem* items = Manageritem::mngitem.get()) items->DeleteAllItemWendie();
  // Replaces the price Lost wrote, which was still that of the previous offer.
  needkey = KeysForDeath(checkthedie);
  Write(yourkeyneed, needkey);
  engine::Log::Write("Save-me offer: " + std::to_string(needkey) + " keys");
  selectkey = false;
  if (Playermuving* runner = Playermuving::player.get()) runner->Enterdieinfart();
  if (btnitemfly) Show(&btnitemfly->gameObject(), false);
  Show(panellost, false);
  DeleteAllSlider();
  FillRing(timerforkey, 1);
  // Started last, with the offer already open and the ring full. The reference is kept so that an
  // answer can stop the countdown.
  offerCountdown_ = StartRoutine(SaveMeCountdown());
}

engine::Routine UImanager::SaveMeCountdown() {
  // Real seconds, so the offer lasts as long whatever the run's pace; held while the game or the
  // application is paused, so that a player called away does not lose it.
  float left = kSaveMeSeconds;
  while (left > 0) {
    co_await engine::NextFrame();
    // A frame counts only when neither pause holds. At 60 frames a second each takes about 0.017 s
    // off, and with 2 s left the ring stands at 2 / 5 = 0.4.
    if (engine::Time::timeScale() > 0 && !applicationPaused_) left -= engine::Time::unscaledDeltaTime();
    FillRing(timerforkey, left / kSaveMeSeconds);
  }
  alowcall = true;
  FillRing(timerforkey, 1);
  // Nobody answered: the player walked away.
  if (offerOpen_) SaveMeCancel();
}

// The part shared by a continue paid with keys and one granted as a reward. It doesn't check the
// offer or take keys; the callers do that.
void UImanager::ContinueRun() {
  // Closed before anything else, so a further tap or a late reward finds no offer to answer.
  offerOpen_ = false;
  if (offerCountdown_.running()) StopRoutine(offerCountdown_);
  FillRing(timerforkey, 1);
  if (Soundmanager* sounds = Sounds()) sounds->PlayAgain();
  if (getvan) StartRoutine(Delayvankey());
  // Lets the next death open an offer again. checkthedie is left alone, so that offer costs more.
  alowcall = true;
  Playermuving* runner = Playermuving::player.get();
  if (runner) {
    runner->StartRoutine(runner->EffectWenHavaeItem());
    runner->OurtCut();
  }
  if (Makesupway* track = Makesupway::makemap.get())
    track->StartRoutine(track->MuvingbackAllemtyWenhaveitemVan(false));
  StartRoutine(playnowintheseleckey());
  if (Camerafolow* camera = Camerafolow::camfolowplayer.get()) camera->Intanceectff();
  if (runner) runner->backtodie();
  Write(yourkey, Store().GetInt(storedkey::key));
  RunLog::RecordContinue();
  engine::Log::Write("Continued");
}

engine::Routine UImanager::playnowintheseleckey() {
  // True only across the two calls below, with no wait in between, so it is seen by code that runs
  // inside them.
  Playnowintheseleckey = true;
  Show(panelseleckey, false);
  if (Playermuving* runner = Playermuving::player.get()) runner->playnowthehere();
  Playnowintheseleckey = false;
  co_await engine::WaitForSeconds(0.5f);
}

engine::Routine UImanager::Delayvankey() {
  getvan = false;
  co_await engine::WaitForSeconds(3);
  getvan = true;
}

// Continues for keys. With 8 asked and 5 owned, the not-enough panel opens while the offer stays
// open and its countdown goes on.
void UImanager::ontheseleckey() {
  if (!offerOpen_) return;
  selectkey = true;
  if (Store().GetInt(storedkey::key) < needkey) {
    selectkey = false;
    Show(notinapkey, true);
    engine::Log::Write("Key is low");
    return;
  }
  ContinueRun();
  // needkey still holds the agreed price here, since ContinueRun doesn't change it.
  if (managerdata::manager) managerdata::manager->savekey(-needkey);
  SetCameraHeight(2);
  selectkey = false;
  if (Soundmanager* sounds = Sounds()) sounds->PlayBackgroudSound();
}

void UImanager::ClickWatchAdsForSaveMe() {
  if (!offerOpen_) return;
  // No advertising service in this build: no video is ever ready, and the offer stays open.
  engine::Log::Write("No rewarded video is ready");
}

// Continues without taking keys. The open-offer test drops a reward that arrives after the offer
// was answered or ran out.
void UImanager::SaveMeWithWatchAds() {
  if (!offerOpen_) return;
  ContinueRun();
  SetCameraHeight(2);
  if (Soundmanager* sounds = Sounds()) sounds->PlayBackgroudSound();
}

// Reached by the decline and by the countdown running out. It ends the run and leads to the
// results, directly or by way of a mystery box.
void UImanager::SaveMeCancel() {
  // An offer is answered once: a second tap, or the countdown running out after a tap, is ignored.
  if (!offerOpen_) return;
  if (goodCPU* volume = goodCPU::intance.get()) volume->GetStartrotay(false);
  if (Camerafolow* follower = Camerafolow::camfolowplayer.get()) {
    if (auto* view = follower->GetComponent<engine::Camera>()) {
      // Saved before the cut, because the old distance can't be worked out from the new one.
      farClipBeforeResults_ = view->farClipPlane;
      view->farClipPlane = 3;
    }
  }
  Playermuving* runner = Playermuving::player.get();
  if (runner) runner->OurtCut();
  // While a key payment is being processed, the run must not be ended as declined.
  if (!selectkey) {
    engine::Log::Write("Save-me declined");
    offerOpen_ = false;
    if (offerCountdown_.running()) StopRoutine(offerCountdown_);
    FillRing(timerforkey, 1);
    Playermuving::isplay = false;
    // Both go back to 0 so that the next run's first offer costs 1 key again.
    checkthedie = 0;
    needkey = 0;
    coinforuplv = 5000;
    if (runner) runner->StartRoutine(runner->playagain(0));
    // A box comes before the results: tabtoclosebox starts playopenmenumainsocore once the player
    // closes it, so it isn't started here as well.
    if (Manageritem::box) {
      // Set back to normal speed first, as the box's open and close delays are timed with
      // WaitForSeconds.
      engine::Time::SetTimeScale(1);
      Show(panelbox, true);
      openbox();
      Manageritem::box = false;
    } else if (!Playermuving::isplay) {
      StartRoutine(playopenmenumainsocore());
    }
  }
  // After a new best score the save-me panel is left showing here.
  if (!showthenewsocore) Show(panelseleckey, false);
  Show(BtnPause, false);
}

void UImanager::showNorinnapkey() {
  Show(notinapkey, true);
}

void UImanager::Hidenotinnapkey() {
  Show(notinapkey, false);
}

}  // namespace game
