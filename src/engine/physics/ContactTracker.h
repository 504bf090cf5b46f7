#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;

/// The pairs that touch after each physics step and how that changed since the step before. Sides
/// are the physics world's proxy ids; the lists are sorted, so events come in a fixed order, and
/// their storage is reused from step to step.
class ContactTracker {
 public:
  struct Pair {
    std::uint64_t key = 0;  // low side, high side and the trigger flag; the sort order
    Handle<Collider> lowCollider;
    Handle<Collider> highCollider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from the high side towards the low side

    std::uint32_t low() const { return static_cast<std::uint32_t>(key >> 33); }
    std::uint32_t high() const { return static_cast<std::uint32_t>(key >> 1); }
    bool trigger() const { return (key & 1) != 0; }
  };
  static std::uint64_t Key(std::uint32_t low, std::uint32_t high, bool trigger) {
    return (static_cast<std::uint64_t>(low) << 33) | (static_cast<std::uint64_t>(high) << 1) |
           (trigger ? 1 : 0);
  }

  enum class Phase : std::uint8_t { Enter, Stay, Exit };
  struct Event {
    Pair pair;
    Phase phase;
  };

  ContactTracker();

  /// Starts a step's list. A pair may be added once per contact manifold; duplicates merge.
  void Begin();
  void Add(const Pair& pair);
  /// Ends the list: events() now holds its enters, stays and exits.
  void End();

  const std::vector<Event>& events() const { return events_; }
  int touchingCount() const { return static_cast<int>(touching_.size()); }

 private:
  std::vector<Pair> touching_;  // after the last End, sorted, one per key
  std::vector<Pair> found_;
  std::vector<Event> events_;
};

}  // namespace engine
