#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// Runs the showcase: walks the runner through every motion by setting its animator's flags (or
/// playing a state) for a few seconds each, and keeps the small run display moving (coins, score, a
/// timer bar and its radial twin, the name of the motion on show). The runner carries its board or
/// jetpack in the motions that need one and rises off the track in flight.
class ShowcaseDirector final : public engine::Behaviour {
 public:
  /// Seconds each motion is shown.
  static constexpr float kStepSeconds = 1.6f;
  /// Seconds the timer bar takes to run out (then it starts again).
  static constexpr float kTimerSeconds = 10;

  engine::Handle<engine::Animator> runner;
  /// Shown under the runner's feet while a hoverboard motion is on show, and on its back in flight.
  engine::Handle<engine::GameObject> board;
  engine::Handle<engine::GameObject> jetpack;
  engine::Handle<engine::Text> coins;
  engine::Handle<engine::Text> score;
  engine::Handle<engine::Text> motion;
  engine::Handle<engine::Slider> timer;
  engine::Handle<engine::Image> timerDial;

  void Start() override;
  void Update() override;

  /// Index of the step on show, into the showcase's list of motions.
  int step() const { return step_; }
  /// Starts the step `index` (wrapped into the list) now; the next follows kStepSeconds later.
  void Show(int index);
  static int stepCount();

 private:
  float seconds_ = 0;
  float groundHeight_ = 0;
  float lift_ = 0;
  float stepSeconds_ = 0;
  int step_ = -1;
  int shownCoins_ = -1;
  int shownScore_ = -1;
};

}  // namespace game
