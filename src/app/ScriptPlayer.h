#pragma once
#include <cstddef>
#include <vector>

#include "app/InputScript.h"

namespace app {

/// Replays an input script through the runtime's input queue, the queue a device feeds: before each
/// frame the run hands it the time that frame starts at, and it queues the events whose time has come.
/// Headless and windowed runs (screenshots included) play a script the same way.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events);

  /// Queues, in order, every event not played yet whose time is at or before `frameStart` (seconds
  /// since the run's first frame): an event belongs to the first frame that starts at or after it.
  void QueueDue(double frameStart);

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace app
