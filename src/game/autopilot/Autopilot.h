#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/autopilot/Finger.h"
#include "game/autopilot/MovePlanner.h"
#include "game/autopilot/RunnerModel.h"
#include "game/autopilot/YardView.h"

namespace game {
class Playermuving;
}

namespace game::autopilot {

struct AutopilotSettings {
  /// After a death: continue the run (true) or decline the offer (false).
  bool continues = false;
  /// What starts a run, by object name; Return when it is not on screen.
  std::string startButton = "starthint";
  /// The lost screen's buttons by object name: those that continue, in the order tried, and the one
  /// that declines.
  std::vector<std::string> continueButtons = {"ontheseleckey", "ClickWatchAdsForSaveMe"};
  std::string declineButton = "SaveMeCancel";
  /// Scaled seconds each plan looks ahead.
  double lookAhead = 2.0;
  /// Seconds a player takes to read the lost screen before pressing a button.
  double readSeconds = 1.0;
};

/// Plays the endless run as a player would, through the input queue only: it starts the run (the
/// start hint's tap, or Return), looks
/// at the yard ahead before every frame, plans its swipes with MovePlanner and makes them with its
/// Finger, mounts a stored hoverboard when no way through is left, and after a death presses the
/// lost screen's continue or decline button. It reads the scene but changes nothing in it.
///
///   Autopilot pilot({.continues = true});
///   for (;;) { pilot.BeforeFrame(1.0 / 60); runtime.RunFrame(1.0 / 60); }
class Autopilot {
 public:
  explicit Autopilot(AutopilotSettings settings = {});

  /// Looks at the game as the last frame left it and queues the input of the coming frame, which
  /// will last `frameSeconds` of real time.
  void BeforeFrame(double frameSeconds);

  /// Plans made, and swipes (double taps included) made on them.
  long long decisions() const { return decisions_; }
  long long swipes() const { return swipes_; }

 private:
  void Play(Playermuving& runner, double frameSeconds);
  void AfterDeath();
  /// The runner's state as the model takes it.
  RunnerBody BodyOf(const Playermuving& runner, const Timeline& timeline) const;
  /// A stored hoverboard may be mounted by a double tap now.
  bool CanMountBoard(const Playermuving& runner) const;
  bool TapButton(const std::string& name);

  AutopilotSettings settings_;
  Finger finger_;
  YardView view_;
  MovePlanner planner_;
  Timeline timeline_;
  Plan plan_;
  engine::Handle<Playermuving> runner_;
  long long decisions_ = 0;
  long long swipes_ = 0;
  long long frame_ = 0;
  /// Frame at whose end the last plan was made.
  long long plannedAt_ = -1;
  /// Frame of the last press that should have started a run, and whether one has started since the
  /// scene loaded (a new run comes with a new load of the scene).
  long long startPressed_ = -1;
  bool runStarted_ = false;
  /// Deaths seen so far, the frame the last one was seen, and the frame a lost screen's button was
  /// last pressed.
  std::size_t deathsSeen_ = 0;
  long long diedAt_ = -1;
  long long buttonAt_ = -1;
  std::size_t continueTried_ = 0;
  bool toldNoScreen_ = false;
  /// The last swipe: what, the frame whose Update recognised it, and the scaled time it was pressed.
  Move lastMove_ = Move::None;
  long long lastMoveFrame_ = -1;
  double lastPress_ = -1;
  /// Scaled time at which the last roll gives the standing shape back.
  double rollEnds_ = -1;
};

}  // namespace game::autopilot
