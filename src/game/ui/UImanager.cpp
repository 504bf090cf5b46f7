#include "game/ui/UImanager.h"

#include "engine/core/StaticState.h"
#include "engine/store/SettingsStore.h"
#include "game/runner/Playermuving.h"
#include "game/track/Makesupway.h"
#include "game/track/Manageritem.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/managerdata.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<UImanager>, UImanager::uimanager);
SWITCHYARD_STATIC(int, UImanager::distanceValue, 0);
SWITCHYARD_STATIC(int, UImanager::coin, 0);
SWITCHYARD_STATIC(bool, UImanager::getvan, false);

namespace {

constexpr float kTick = 0.1f;
constexpr int kHoverboardTicks = 300;

enum Bar { kMagnet, kDoubleCoins, kSneakers };

int Level(int (managerdata::*get)() const) {
  return managerdata::manager ? (managerdata::manager.get()->*get)() : 0;
}

}  // namespace

void UImanager::Start() {
  uimanager = this;
  distanceValue = 0;
  coin = 0;
  getvan = true;
  alowcall = true;
}

void UImanager::Lost() {
  engine::SettingsStore& store = engine::SettingsStore::Current();
  if (!store.HasKey(storedkey::hd)) {
    store.SetInt(storedkey::hd, 1);
    Makesupway::isnewgame = false;
  }
  store.Save();
  if (managerdata::manager) managerdata::manager->savemuving(distanceValue);
  if (alowcall) {
    alowcall = false;
    checkthedie += 1;
  }
  store.Save();
}

int UImanager::Getvalueslider(int value) {
  return value * 30 + 100;
}

engine::Routine UImanager::TimedBar(bool* flag, std::string item, int level, int which) {
  if (*flag) {
    // A second pickup: the running bar sees its flag cleared and ends; a fresh one starts full.
    *flag = false;
    co_await engine::WaitForSeconds(0.2f);
    if (Playermuving* runner = Playermuving::player.get()) {
      if (which == kMagnet) runner->GetIkmagnet();
      if (which == kSneakers) runner->GetGiay();
    }
    StartRoutine(TimedBar(flag, item, level, which));
    co_return;
  }
  *flag = true;
  const int length = Getvalueslider(level);
  for (int tick = 1;; ++tick) {
    co_await engine::WaitForSeconds(kTick);
    if (!*flag || tick >= length) break;
  }
  if (Playermuving* runner = Playermuving::player.get()) runner->stopanimationitem(item, item);
}

engine::Routine UImanager::delayslideritemhut(int /*value*/) {
  return TimedBar(&Manageritem::hutcoin, "hutcoin", Level(&managerdata::GetDataItemMagnet), kMagnet);
}

engine::Routine UImanager::delayslideritemx2(int /*value*/) {
  return TimedBar(&Manageritem::x2coin, "x2coin", Level(&managerdata::GetDataItemX2), kDoubleCoins);
}

engine::Routine UImanager::delayslideritemgiay(int /*value*/) {
  return TimedBar(&Manageritem::giay, "giay", Level(&managerdata::GetDataItemGiay), kSneakers);
}

engine::Routine UImanager::delayslideritem(int /*value*/, std::string /*nameitem*/) {
  if (Manageritem::van) {
    alowdelay = false;
    Manageritem::van = false;
    co_await engine::WaitForSeconds(0.2f);
    alowdelay = true;
    StartRoutine(delayslideritem(0, "van"));
    if (Playermuving* runner = Playermuving::player.get()) runner->setalowvan();
    co_return;
  }
  Manageritem::van = true;
  for (int tick = 1;; ++tick) {
    co_await engine::WaitForSeconds(kTick);
    if (!Manageritem::van || Manageritem::baylongcoin || tick >= kHoverboardTicks) break;
  }
  if (alowdelay) {
    if (Playermuving* runner = Playermuving::player.get()) runner->stopanimationitem("van", "van");
  }
}

engine::Routine UImanager::delayslideritembay(int /*value*/) {
  const int length = Getvalueslider(Level(&managerdata::GetDataItemFly));
  for (int tick = 1;; ++tick) {
    co_await engine::WaitForSeconds(kTick);
    if (!Manageritem::baylongcoin) co_return;
    if (tick >= length) break;
  }
  if (Manageritem::baylongcoin) {
    co_await engine::WaitForSeconds(3);
    if (Playermuving* runner = Playermuving::player.get())
      runner->StartRoutine(runner->exitdelaydestroiitemlong());
  }
}

}  // namespace game
