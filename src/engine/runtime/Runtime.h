#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"

namespace engine {

/// What a runtime starts from.
struct RuntimeSettings {
  std::vector<SceneEntry> buildList;
  /// Folder of the settings store and the log; empty means Application::DefaultDataPath().
  std::filesystem::path dataPath;
  std::uint64_t seed = 1;
  int screenWidth = 540;
  int screenHeight = 960;
};

/// Owns one game's systems and runs its player loop. A window (or the headless driver, or a test)
/// calls RunFrame once per frame and then renders. Only one runtime lives at a time.
class Runtime {
 public:
  explicit Runtime(RuntimeSettings settings);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Builds a scene of the build list at once; -1 or an unknown name is refused (false).
  bool LoadFirstScene(int buildIndex = 0);

  /// One frame that lasted `realSeconds`, in the order the game's timing depends on:
  ///   1. input: queued pointer and key events become this frame's state;
  ///   2. fixed steps: scaled time accumulates (capped); per due step of 0.02 s: Start of new
  ///      components, FixedUpdate of all, the physics step, contact and trigger callbacks,
  ///      routines waiting for the physics step;
  ///   3. Start of components that have not started;
  ///   4. UI: grid layouts, then the pointer's clicks, slider moves and scroll drags;
  ///      Update of all, then routines waiting for a frame or a time;
  ///      animators (states, events, transitions, then the IK pass), then audio play positions;
  ///   5. LateUpdate of all;
  ///   6. deferred destroys, then a pending scene load.
  /// Rendering (windowed only) follows, outside the runtime.
  void RunFrame(double realSeconds);

  /// Window focus or minimise: reaches every behaviour as OnApplicationPause.
  void SetApplicationPaused(bool paused);

  Scene& scene() { return scene_; }
  SceneManager& sceneManager() { return sceneManager_; }
  RoutineScheduler& routines() { return routines_; }
  AnimatorSystem& animators() { return animators_; }
  AudioSystem& audio() { return audio_; }
  UiSystem& ui() { return ui_; }
  PhysicsWorld& physics() { return physics_; }
  /// Application::dataPath() / "settings.db"; committed when the runtime ends.
  SettingsStore& store() { return store_; }

 private:
  // Declared so that the scene (and the components that unregister from the systems) goes first,
  // and the store last: components may still write in OnDestroy.
  SettingsStore store_;
  RoutineScheduler routines_;
  AnimatorSystem animators_;
  AudioSystem audio_;
  UiSystem ui_;
  SceneManager sceneManager_;
  PhysicsWorld physics_;
  Scene scene_;
};

}  // namespace engine
