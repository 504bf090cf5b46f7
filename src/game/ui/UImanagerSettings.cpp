// The settings panel of the play scene: sound on or off, graphics quality, and their display.
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/store/SettingsStore.h"
#include "game/ui/PanelOps.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/inthepanelpause.h"
#include "game/ui/managerdata.h"

namespace game {

using panel::Show;
using panel::Write;

namespace {

/// Memory above which a device plays in high quality until the player chooses.
constexpr int kHighQualityMegabytes = 3072;

engine::SettingsStore& Store() {
  return engine::SettingsStore::Current();
}

/// The stored quality is high (any value but 0). Until the main menu's first start has stored one,
/// the device decides as that first start will.
bool HighQuality() {
  if (!Store().HasKey(storedkey::Quality))
    return engine::Application::systemMemorySize() > kHighQualityMegabytes;
  return Store().GetInt(storedkey::Quality) != 0;
}

}  // namespace

void UImanager::ShowSoundState() {
  const int setting = Store().GetInt(storedkey::setting);
  if (setting == 0) {
    Show(notshowsound, true);
    Write(showsown, "Sound OFF");
    engine::AudioListener::SetPause(true);
  } else if (setting == 1) {
    Show(notshowsound, false);
    Write(showsown, "Sound On");
    engine::AudioListener::SetPause(false);
  }
}

void UImanager::cliconthesetting() {
  ShowSoundState();
  Show(showsetting, true);
}

void UImanager::closeonthesetting() {
  Show(showsetting, false);
  if (inthepanelpause::ispause) {
    if (inthepanelpause* pauser = inthepanelpause::pauses.get()) pauser->closemenuseting();
  }
}

void UImanager::changesound() {
  const int setting = Store().GetInt(storedkey::setting);
  if (managerdata::manager) {
    if (setting == 0) managerdata::manager->savesetting(1);
    if (setting == 1) managerdata::manager->savesetting(0);
  }
  ShowSoundState();
  if (Soundmanager* sounds = Soundmanager::soundmanager.get()) sounds->PlayBackgroudSound();
}

void UImanager::QualitySetting() {
  Store().SetInt(storedkey::Quality, HighQuality() ? 0 : 1);
  ResetQuality();
}

void UImanager::ResetQuality() {
  const bool high = HighQuality();
  engine::QualitySettings::shadows = high ? engine::ShadowQuality::All : engine::ShadowQuality::Disable;
  Write(qualityText, high ? "High Quality" : "Low Quality");
  Show(shadowOn, !high);
  Show(shadowOf, high);
}

void UImanager::LoadDataSound() {
  ShowSoundState();
}

}  // namespace game
