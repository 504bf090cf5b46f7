// The five power-up timer bars of the run display.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"
#include "game/track/Manageritem.h"
#include "game/ui/PanelOps.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

namespace {

// Every bar loop waits this long between ticks, so a length in ticks divided by 10 is its run time
// in seconds.
constexpr float kTick = 0.1f;
// Fixed at 300 ticks, about 30 s; the hoverboard is the one bar whose length takes no upgrade
// level.
constexpr int kHoverboardTicks = 300;
/// The jetpack flies on this long after its bar ran out, then lands.
constexpr float kJetpackTail = 3;

enum Bar { kMagnet, kDoubleCoins, kSneakers };

// Takes a pointer to the getter so that the null check stands in one place. Without a manager the
// level counts as 0, which still gives a bar of 100 ticks.
int Level(int (managerdata::*get)() const) {
  return managerdata::manager ? (managerdata::manager.get()->*get)() : 0;
}

// Sets the range before the value, so that the value counts up from 0 to the length in ticks.
void Begin(const engine::Handle<engine::Slider>& bar, int length) {
  if (engine::Slider* slider = bar.get()) {
    slider->maxValue = static_cast<float>(length);
    slider->SetValue(0);
  }
}

void Tick(const engine::Handle<engine::Slider>& bar, int tick) {
  if (engine::Slider* slider = bar.get()) slider->SetValue(static_cast<float>(tick));
}

void EnableSlider(const engine::Handle<engine::Slider>& bar) {
  if (engine::Slider* slider = bar.get()) slider->SetEnabled(true);
}

}  // namespace

// Level 0 gives 100 ticks, about 10 s; level 2 gives 2 × 30 + 100 = 160 ticks, about 16 s.
int UImanager::Getvalueslider(int value) {
  return value * 30 + 100;
}

void UImanager::ShowBar(const engine::Handle<engine::Slider>& bar,
                        const engine::Handle<engine::GameObject>& frame, bool shown) {
  if (engine::Slider* slider = bar.get()) slider->gameObject().SetActive(shown);
  panel::Show(frame, shown);
}

// Disables the slider components but leaves their objects active and the bar routines running. The
// hoverboard and jetpack loops enable their own slider again on each tick.
void UImanager::DeleteAllSlider() {
  for (const auto* bar : {&timeriteam, &timeriteamhut, &timeriteamx2, &timeriteamgiay, &timeriteambay}) {
    if (engine::Slider* slider = bar->get()) slider->SetEnabled(false);
  }
}

// Shared by three power-ups. The flag is both the power-up's state and the stop signal: clearing
// it from anywhere ends the loop at its next tick. The name is taken by value because the routine
// outlives the call that started it.
engine::Routine UImanager::TimedBar(bool* flag, std::string item, int level, int which) {
  if (*flag) {
    // A second pickup: the running bar sees its flag cleared and ends; a fresh one starts full.
    *flag = false;
    // Two ticks long, so the running loop wakes and sees the cleared flag before the new bar sets
    // it again. With a wait shorter than a tick both loops would carry on over one slider.
    co_await engine::WaitForSeconds(0.2f);
    if (Playermuving* runner = Playermuving::player.get()) {
      // The old bar's end has told the runner to stop this item, so the magnet or sneakers are
      // given again before the fresh bar starts.
      if (which == kMagnet) runner->GetIkmagnet();
      if (which == kSneakers) runner->GetGiay();
    }
    StartRoutine(TimedBar(flag, item, level, which));
    co_return;
  }
  const engine::Handle<engine::Slider>& bar = which == kMagnet        ? timeriteamhut
                                              : which == kDoubleCoins ? timeriteamx2
                                                                      : timeriteamgiay;
  const engine::Handle<engine::GameObject>& frame = which == kMagnet        ? panelsliderhut
                                                    : which == kDoubleCoins ? panelsliderx2
                                                                            : panelslidergiay;
  *flag = true;
  ShowBar(bar, frame, true);
  const int length = Getvalueslider(level);
  if (which == kMagnet) {
    const engine::Slider* slider = bar.get();
    engine::Log::Write(std::to_string(slider ? slider->maxValue : 0));
  }
  Begin(bar, length);
  for (int tick = 1;; ++tick) {
    Tick(bar, tick);
    if (which == kMagnet) valuex2 = tick;
    co_await engine::WaitForSeconds(kTick);
    // Tested after the wait, so a bar of 100 ticks waits 100 times, and a cleared flag is noticed
    // within one tick.
    if (!*flag || tick >= length) break;
  }
  ShowBar(bar, frame, false);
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

// The hoverboard follows the same restart pattern as TimedBar, but alowdelay keeps the replaced
// loop from ending the board that the player has just renewed.
engine::Routine UImanager::delayslideritem(int /*value*/, std::string /*nameitem*/) {
  if (Manageritem::van) {
    alowdelay = false;
    Manageritem::van = false;
    // The old loop must wake and leave while alowdelay is still false; setting it back too early
    // would let that loop call stopanimationitem.
    co_await engine::WaitForSeconds(0.2f);
    alowdelay = true;
    StartRoutine(delayslideritem(0, "van"));
    if (Playermuving* runner = Playermuving::player.get()) runner->setalowvan();
    co_return;
  }
  Manageritem::van = true;
  ShowBar(timeriteam, panelslidervan, true);
  Begin(timeriteam, kHoverboardTicks);
  for (int tick = 1;; ++tick) {
    EnableSlider(timeriteam);
    // Repeated on each tick because other code can hide or disable this bar while it runs, as the
    // jetpack routine and DeleteAllSlider do.
    ShowBar(timeriteam, panelslidervan, true);
    Tick(timeriteam, tick);
    co_await engine::WaitForSeconds(kTick);
    // A jetpack flight also ends the hoverboard bar, not just a cleared flag or the full 300
    // ticks.
    if (!Manageritem::van || Manageritem::baylongcoin || tick >= kHoverboardTicks) break;
  }
  ShowBar(timeriteam, panelslidervan, false);
  if (alowdelay) {
    if (Playermuving* runner = Playermuving::player.get()) runner->stopanimationitem("van", "van");
  }
}

// Unlike the other bars, this one doesn't set its own flag: baylongcoin has to be true already, or
// the loop ends after its first tick.
engine::Routine UImanager::delayslideritembay(int /*value*/) {
  if (Perencamera* rig = Perencamera::managerscen.get()) rig->GetItemFly();
  ShowBar(timeriteambay, panelsliderbay, true);
  const int length = Getvalueslider(Level(&managerdata::GetDataItemFly));
  ShowBar(timeriteam, panelslidervan, false);
  Begin(timeriteambay, length);
  for (int tick = 1;; ++tick) {
    EnableSlider(timeriteambay);
    Tick(timeriteambay, tick);
    co_await engine::WaitForSeconds(kTick);
    // The flight was ended elsewhere, so the bar goes at once, without the tail or the landing
    // routine.
    if (!Manageritem::baylongcoin) {
      ShowBar(timeriteambay, panelsliderbay, false);
      co_return;
    }
    if (tick >= length) break;
  }
  if (Manageritem::baylongcoin) {
    // The bar stays on screen at its full value during the tail and is hidden once the landing
    // routine has been started.
    co_await engine::WaitForSeconds(kJetpackTail);
    if (Playermuving* runner = Playermuving::player.get())
      runner->StartRoutine(runner->exitdelaydestroiitemlong());
  }
  ShowBar(timeriteambay, panelsliderbay, false);
}

}  // namespace game
