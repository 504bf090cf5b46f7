#pragma once

namespace engine {

/// The global listener pause (the game's sound-off switch). While paused nothing is heard and no play
/// position advances; sources keep their state and go on when the pause ends. It lasts across scene
/// loads until changed; a new runtime starts unpaused.
class AudioListener {
 public:
  static void SetPause(bool paused);
  static bool paused();

 private:
  friend class Runtime;
  static void Reset();
};

}  // namespace engine
