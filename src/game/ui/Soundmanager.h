#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// The sound player: plays the game's short clips and its music, each held by an audio source on a
/// child object found by name, and obeys the stored sound setting ("setting" 1 is on).
class Soundmanager : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<Soundmanager> soundmanager;
  /// Pitch of the next coin sound: from 0.75 up by 0.01 per coin, back to 0.75 at 1.3.
  static float pitchsound;

  static constexpr float kLowestCoinPitch = 0.75f;
  static constexpr float kCoinPitchStep = 0.01f;
  static constexpr float kCoinPitchTop = 1.3f;

  /// Children "backgroud", "police", "slide", "coin", "rung", "Getitem", "Uiclick", "PlayAgian",
  /// "newhighscore" and "destroy", each carrying an audio source.
  engine::Handle<engine::GameObject> backgrod, police, slide, coin, rung, Getitem, UIclick, PlayAgian,
      newhighscore, destroy;

  /// Becomes the single instance, finds the children and pauses the music.
  void Start() override;

  /// With sound on plays the music (resuming it where it was paused); with sound off pauses it.
  void PlayBackgroudSound();
  /// Pauses the music whatever the setting.
  void Pause();
  /// Resumes the music, with sound on.
  void Continued();
  /// The rest play their clip with sound on, except PlayOnCoin, which always plays.
  void PlayPoliceSound();
  void PlayAgain();
  void PlaynewHighscore();
  void PlaySwipe();
  void Getitemplay();
  void Playruang();
  void ObjDestroySound();
  void OpenSoundClic();
  void PlayOnCoin();
  /// With sound on, raises the pitch of the next coin sound (the coin's pickup effect plays it).
  void PlayCoinSound();

  /// The stored sound setting is 1.
  static bool SoundOn();

 private:
  /// Plays the audio source of `child`; a missing child or source (logged at start) is skipped.
  void Play(const engine::Handle<engine::GameObject>& child);
  void PauseMusic();

  /// The music was paused by this player and resumes where it stopped.
  bool musicPaused_ = false;
};

}  // namespace game
