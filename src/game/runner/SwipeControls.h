#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Recognises one swipe per touch and turns it into a lane change, a jump or a roll. Works only
/// while a run is played, the runner is past z 1 and the speed is above 10. Only touches inside the
/// swipe band count: the top eighth of the screen holds the pause button and the counters. On
/// desktop the arrow keys and W/A/S/D stand in for the four swipes behind the same gate.
class SwipeControls : public engine::Behaviour {
 public:
  enum class SwipeDirection { Null = 0, Duck = 1, Jump = 2, Right = 3, Left = 4, Roll = 5 };

  /// A swipe must be longer than screen width / fSensitivity pixels.
  float fSensitivity = 15;
  /// Pointer position where the touch began, and in the current frame (pixels from bottom-left).
  float fInitialX = 0, fInitialY = 0;
  float fFinalX = 0, fFinalY = 0;
  /// Swipe vector (final - initial), its slope and its length.
  float inputX = 0, inputY = 0;
  float slope = 0;
  float fDistance = 0;
  /// 0 idle, 1 touch in progress, 2 swipe recognised.
  int iTouchStateFlag = 0;
  /// Direction recognised in this frame.
  SwipeDirection sSwipeDirection = SwipeDirection::Null;

  void Start() override;
  void Update() override;

  /// Direction of the swipe from the initial to the final position; Null when it is too short or
  /// lies exactly on a diagonal.
  SwipeDirection swipeDirection();
};

}  // namespace game
