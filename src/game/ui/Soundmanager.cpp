/*
 * Plays clips and music through audio sources on child objects, which Start looks up by name and
 * keeps in handles. Most calls read the stored setting afresh, so a change takes effect at the
 * next sound. Music goes through PauseMusic and Continued, which share musicPaused_ to tell a
 * paused track from one that never started.
 */
#include "game/ui/Soundmanager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/store/SettingsStore.h"
#include "game/ui/StoredKeys.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<Soundmanager>, Soundmanager::soundmanager);
SWITCHYARD_STATIC(float, Soundmanager::pitchsound, Soundmanager::kLowestCoinPitch);

namespace {

engine::AudioSource* SourceOf(const engine::Handle<engine::GameObject>& child) {
  return child ? child->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

bool Soundmanager::SoundOn() {
  // A key that was never stored reads as 0, which counts as off.
  return engine::SettingsStore::Current().GetInt(storedkey::setting) == 1;
}

void Soundmanager::Start() {
  soundmanager = this;
  // Pairs the address of a handle with a child's name, so one loop can fill and check them all.
  struct Child {
    engine::Handle<engine::GameObject>* field;
    const char* name;
  };
  // The names must match the scene's children exactly, and some differ from their fields: backgrod
  // looks for "backgroud", UIclick for "Uiclick".
  const Child children[] = {
      {&backgrod, "backgroud"}, {&police, "police"},       {&slide, "slide"},
      {&coin, "coin"},          {&rung, "rung"},           {&Getitem, "Getitem"},
      {&UIclick, "Uiclick"},    {&PlayAgian, "PlayAgian"}, {&newhighscore, "newhighscore"},
      {&destroy, "destroy"}};
  for (const Child& c : children) {
    engine::Transform* found = transform().Find(c.name);
    *c.field = found ? &found->gameObject() : nullptr;
    if (!found) {
      engine::Log::Write(std::string("Soundmanager: no child \"") + c.name + "\"; its sound stays silent");
    } else if (!found->gameObject().GetComponent<engine::AudioSource>()) {
      engine::Log::Write(std::string("Soundmanager: child \"") + c.name + "\" has no audio source");
    }
  }
  // Comes after the lookup because PauseMusic reaches the music through backgrod; the music then
  // waits for PlayBackgroudSound or Continued.
  PauseMusic();
}

void Soundmanager::PauseMusic() {
  engine::AudioSource* music = SourceOf(backgrod);
  // Returning here leaves musicPaused_ as it was, so a second pause in a row does not lose the
  // resume point.
  if (!music || !music->isPlaying()) return;
  music->Pause();
  musicPaused_ = true;
}

void Soundmanager::Play(const engine::Handle<engine::GameObject>& child) {
  if (engine::AudioSource* source = SourceOf(child)) source->Play();
}

void Soundmanager::PlayBackgroudSound() {
  // Any value other than 0 or 1 leaves the music as it is.
  const int setting = engine::SettingsStore::Current().GetInt(storedkey::setting);
  if (setting == 1) {
    Continued();
  } else if (setting == 0) {
    PauseMusic();
  }
}

void Soundmanager::Pause() {
  PauseMusic();
}

void Soundmanager::Continued() {
  if (!SoundOn()) return;
  engine::AudioSource* music = SourceOf(backgrod);
  if (!music) return;
  // Music that is playing goes on; music paused here resumes where it stopped.
  if (musicPaused_) {
    musicPaused_ = false;
    music->UnPause();
  }
  // Covers music that was never started or has ended: it plays from the beginning, while a track
  // just resumed is left alone.
  if (!music->isPlaying()) music->Play();
}

void Soundmanager::PlayPoliceSound() {
  if (SoundOn()) Play(police);
}

void Soundmanager::PlayAgain() {
  if (SoundOn()) Play(PlayAgian);
}

void Soundmanager::PlaynewHighscore() {
  if (SoundOn()) Play(newhighscore);
}

void Soundmanager::PlaySwipe() {
  if (SoundOn()) Play(slide);
}

void Soundmanager::Getitemplay() {
  if (SoundOn()) Play(Getitem);
}

void Soundmanager::Playruang() {
  if (SoundOn()) Play(rung);
}

void Soundmanager::ObjDestroySound() {
  if (SoundOn()) Play(destroy);
}

void Soundmanager::OpenSoundClic() {
  if (SoundOn()) Play(UIclick);
}

void Soundmanager::PlayOnCoin() {
  Play(coin);
}

void Soundmanager::PlayCoinSound() {
  if (!SoundOn()) return;
  // From 0.75, 54 coins give about 1.29, below the limit of 1.295; the 55th gives about 1.30 and
  // wraps to 0.75.
  pitchsound += kCoinPitchStep;
  // 55 steps of 0.01 reach 1.3 only up to float rounding: "reaches" allows for it.
  if (pitchsound >= kCoinPitchTop - kCoinPitchStep / 2) pitchsound = kLowestCoinPitch;
}

}  // namespace game
