#pragma once
#include <cstddef>

namespace engine {

/// Memory of routine frames. A running game starts routines by the thousand (every coin, every
/// lane change) and each frame is a heap block: a finished frame's block is kept, by size, for the
/// next routine of that size, so that a game in its stride starts routines without the heap.
/// Sanitized builds use the heap directly, so that a frame used after its end is still caught.
class RoutineFrames {
 public:
  static void* Allocate(std::size_t bytes);
  static void Free(void* frame, std::size_t bytes);
};

}  // namespace engine
