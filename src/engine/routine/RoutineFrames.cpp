#include "engine/routine/RoutineFrames.h"

#include <new>
#include <vector>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

/// Blocks come in steps of kStep bytes; larger frames (deep routines) go to the heap each time.
constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 32;

struct FreeBlock {
  FreeBlock* next;
};

/// Routines run on the main thread only.
FreeBlock* freeLists[kClasses] = {};

std::size_t ClassOf(std::size_t bytes) {
  return (bytes + kStep - 1) / kStep - 1;
}

}  // namespace

void* RoutineFrames::Allocate(std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (!kPooled || c >= kClasses) return ::operator new(bytes);
  if (FreeBlock* block = freeLists[c]) {
    freeLists[c] = block->next;
    return block;
  }
  return ::operator new((c + 1) * kStep);
}

void RoutineFrames::Free(void* frame, std::size_t bytes) {
  const std::size_t c = ClassOf(bytes);
  if (!kPooled || c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  auto* block = static_cast<FreeBlock*>(frame);
  block->next = freeLists[c];
  freeLists[c] = block;
}

}  // namespace engine
