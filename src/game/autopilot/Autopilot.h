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
  /// The screens' buttons by object name, as the game names them. The way in: the intro's skip, the
  /// mode panel's endless run, the main menu's Play (the first shown is pressed).
  std::vector<std::string> wayIn = {"skip", "EndlessRun", "MenuPlay"};
  /// What starts a run once the play scene's loading bar is full.
  std::string startButton = "tabToStart";
  /// The save-me offer: the buttons that continue, in the order tried, and the one that declines;
  /// the not-enough-keys notice's OK, which closes it over the offer.
  std::vector<std::string> continueButtons = {"ontheseleckey", "ClickWatchAdsForSaveMe"};
  std::string declineButton = "SaveMeCancel";
  std::string keysLowButton = "Hidenotinnapkey";
  /// A mystery box won in the run, shown over the declined offer: its collect, and the box itself.
  std::vector<std::string> box = {"showtexbox", "box"};
  /// After a run, in order: the new best's continue, the results' play again.
  std::vector<std::string> afterRun = {"tabtabcontinued", "playAgain"};
  /// Scaled seconds each plan looks ahead.
  double lookAhead = 2.0;
  /// Seconds a player takes to read a screen before pressing its button (and between two presses
  /// of one that did not answer).
  double readSeconds = 1.0;
};

/// Plays the endless run as a player would, through the input queue only: it goes through the menu
/// and starts the run with the screens' buttons, looks at the yard ahead before every frame, plans
/// its swipes with MovePlanner and makes them with its Finger, mounts a stored hoverboard when no
/// way through is left, and after a death answers the save-me offer (continue or decline), opens a
/// mystery box and plays again from the results. It reads the scene but changes nothing in it.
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
  /// Between runs: presses the button on screen that leads to the next run, once it has been read.
  void PressScreenButton(double frameSeconds);
  /// The button a player would press now, or null when none is on screen.
  const std::string* ButtonOnScreen() const;
  /// The runner's state as the model takes it.
  RunnerBody BodyOf(const Playermuving& runner, const Timeline& timeline) const;
  /// A stored hoverboard may be mounted by a double tap now.
  bool CanMountBoard(const Playermuving& runner) const;
  void Tap(const std::string& name);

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
  /// Deaths seen so far.
  std::size_t deathsSeen_ = 0;
  /// The button last found on screen and the frame since which it has been shown; presses made on
  /// the save-me offer now open.
  const std::string* shown_ = nullptr;
  long long shownSince_ = -1;
  std::size_t offerPresses_ = 0;
  /// The last swipe: what, the frame whose Update recognised it, and the scaled time it was pressed.
  Move lastMove_ = Move::None;
  long long lastMoveFrame_ = -1;
  double lastPress_ = -1;
  /// Scaled time at which the last roll gives the standing shape back.
  double rollEnds_ = -1;
};

}  // namespace game::autopilot
