/*
 * Runs the main menu from the settings store. Start writes defaults on a first launch, then brings
 * texts, sound, shadows and character buttons into line with the stored values. The setting
 * buttons change a value, save it and apply it again through the same Apply methods, while the
 * distance and infinite buttons store their mode before loading the play scene. Scene objects and
 * texts are reached through handles, and empty ones are skipped.
 */
#include "game/menu/MainMenuController.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/menu/ClothChange.h"
#include "game/modes/CampaignMode.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/managerdata.h"

namespace game {

SWITCHYARD_STATIC(int, MainMenuController::playeractiveindex, 0);

namespace {

constexpr const char* kPlayScene = "mainlv";
/// The weekday the reward panel compares with the stored "day": the weekday of a date that is never
/// set, the zero date, a Monday.
constexpr const char* kRewardDay = "Monday";

engine::SettingsStore& Store() {
  return engine::SettingsStore::Current();
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void Write(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

void MainMenuController::Start() {
  engine::Time::SetTimeScale(1);
  engine::Screen::SetNeverSleep(true);
  // Must come before the reads below, so that the quality and the character locks are taken from
  // the defaults just written.
  if (Store().GetInt(storedkey::Start) != 1) WriteFirstStart();
  Write(coinsText, std::to_string(Store().GetInt(storedkey::coin)));
  UpdateText();
  // FirstLoading sets this flag when it starts the intro; until then the audio manager and the
  // characters are not switched on here.
  if (Store().GetInt(storedkey::TimeLine) == 1) {
    Show(audioManager, true);
    ActivePlayer();
  }
  MainMenuLocker();
  ApplySound();
  ApplyQuality();
  LockedPlayer();
}

// Unlocks characters 0 and 1 and picks the starting mode, character, quality, level and outfit.
// Writing Start as 1 is what keeps this from running again and overwriting the player's choices.
void MainMenuController::WriteFirstStart() {
  engine::SettingsStore& store = Store();
  store.SetInt(storedkey::Character(0), 1);
  store.SetInt(storedkey::Character(1), 1);
  store.SetInt(storedkey::Start, 1);
  store.SetString(storedkey::Mode, modename::Distance);
  store.SetString(storedkey::nowcharacter, storedkey::nvgirl);
  // Memory must exceed the limit for high quality; a device exactly at it gets low.
  store.SetInt(storedkey::Quality, engine::Application::systemMemorySize() > kHighQualityMegabytes ? 1 : 0);
  store.SetInt(storedkey::Level, 0);
  engine::Log::Write("Give Value first time");
  store.SetInt(storedkey::SelectedCloth, 0);
  // One commit: a launch cut short never leaves "Start" written without the rest.
  store.Save();
  // The first character takes over the texture of its preview material, provided its ClothChange
  // has both materials.
  if (!characters.empty() && characters.front()) {
    if (auto* outfit = characters.front()->GetComponent<ClothChange>()) outfit->SelectChange();
  }
}

// Both coin texts are filled from a single read, so they always agree.
void MainMenuController::UpdateText() {
  const std::string coins = std::to_string(Store().GetInt(storedkey::coin));
  Write(coinText, coins);
  Write(coinText2, coins);
  Write(keyText, std::to_string(Store().GetInt(storedkey::key)));
}

// 1 means sound on and 0 means off, by pausing the listener. Any other stored value leaves both
// the text and the listener as they were.
void MainMenuController::ApplySound() {
  const int setting = Store().GetInt(storedkey::setting);
  if (setting == 1) {
    Write(soundText, "Sound On");
    engine::AudioListener::SetPause(false);
  } else if (setting == 0) {
    Write(soundText, "Sound OFF");
    engine::AudioListener::SetPause(true);
  }
}

// Swaps 0 and 1 only; another value is neither changed nor saved, and ApplySound then ignores it
// as well.
void MainMenuController::ChangeSound() {
  const int setting = Store().GetInt(storedkey::setting);
  if (setting == 0 || setting == 1) {
    Store().SetInt(storedkey::setting, setting == 0 ? 1 : 0);
    Store().Save();
  }
  ApplySound();
}

void MainMenuController::ApplyQuality() {
  // Any value but 0 counts as high, so the switch below turns 2 into 0, and 0 into 1.
  const bool high = Store().GetInt(storedkey::Quality) != 0;
  engine::QualitySettings::shadows = high ? engine::ShadowQuality::All : engine::ShadowQuality::Disable;
  Write(qualityText, high ? "High Quality" : "Low Quality");
}

void MainMenuController::QualitySetting() {
  Store().SetInt(storedkey::Quality, Store().GetInt(storedkey::Quality) != 0 ? 0 : 1);
  Store().Save();
  ApplyQuality();
}

// Opens the mode selection only; the play scene is loaded by the handler of the chosen mode.
void MainMenuController::Play() {
  Store().SetInt(storedkey::MainMenu, 1);
  Store().Save();
  Show(ModeSelection, true);
}

void MainMenuController::ExitClick() {
  engine::Application::Quit();
}

void MainMenuController::RateUs() {
  engine::Application::OpenURL(storePageAddress + packageIdentifier);
}

void MainMenuController::RewardOpen() {
  if (Store().GetString(storedkey::day) != kRewardDay) Show(rewardPanel, true);
}

// Coins are added through the shared managerdata object; without one the reward is logged as not
// given.
void MainMenuController::GiveReward() {
  if (managerdata* data = managerdata::manager.get()) {
    data->savecoin(kReward);
  } else {
    engine::Log::Write("MainMenuController: no managerdata in the scene; the reward is not given");
  }
}

void MainMenuController::PlayButtonSound() {
  if (auto* click = GetComponent<engine::AudioSource>()) click->Play();
}

void MainMenuController::InfiniteRun() {
  // The mode is stored and saved before the load, so the new scene can already read it.
  Store().SetString(storedkey::Mode, modename::Infinite);
  Store().Save();
  engine::SceneManager::LoadScene(kPlayScene);
}

void MainMenuController::DistanceRun() {
  Store().SetString(storedkey::Mode, modename::Distance);
  Store().Save();
  engine::SceneManager::LoadScene(kPlayScene);
}

void MainMenuController::RescueRun() {
  Store().SetString(storedkey::Mode, modename::Rescue);
  Store().Save();
}

void MainMenuController::EscapeRun() {}

// Shows at most the first two characters; a shorter list is fine.
void MainMenuController::ActivePlayer() {
  for (std::size_t i = 0; i < characters.size() && i < 2; ++i)
    Show(characters[i], true);
}

void MainMenuController::MainMenuLocker() {
  Show(Lock, Store().GetInt(storedkey::Character(1)) != 1);
}

// Exactly one of the two buttons is shown, depending on whether the active character's stored flag
// is 1. The index is static, so it is shared by all menu instances, and this has to run again
// after it changes.
void MainMenuController::LockedPlayer() {
  const bool unlocked = Store().GetInt(storedkey::Character(playeractiveindex)) == 1;
  Show(SelectButton, unlocked);
  Show(lockButton, !unlocked);
}

}  // namespace game
