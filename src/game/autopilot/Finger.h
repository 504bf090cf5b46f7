#pragma once
#include <array>
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "game/autopilot/RunnerModel.h"

namespace game::autopilot {

/// The autopilot's finger: each gesture becomes the pointer events a touch screen reports, queued on
/// the runtime's input queue one frame at a time, as a device delivers them. A swipe is a press in one
/// frame and a long stroke with the release in the next, so that it reads the same whether or not
/// the runtime spreads a press and its first move over two frames.
class Finger {
 public:
  /// A gesture has events for frames still to come.
  bool busy() const { return next_ < count_; }

  /// Starts a swipe that asks for `move`; its press goes into the coming frame.
  void Swipe(Move move);
  /// Two taps, one frame each, with a frame between them.
  void DoubleTap();
  /// A tap at a screen position (pixels from the bottom-left).
  void Tap(engine::Vec2 at);

  /// Queues the coming frame's events of the gesture under way; call once before each frame.
  void BeforeFrame();

 private:
  struct Step {
    /// Frames after the gesture's first.
    int frame;
    engine::InputEvent event;
  };
  void Begin();
  void Add(int frame, engine::InputEvent event);

  std::array<Step, 8> steps_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  int frame_ = 0;
};

}  // namespace game::autopilot
