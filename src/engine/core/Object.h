#pragma once
#include <cstdint>

namespace engine {

/// Base of everything a Handle can point at (game objects and components). Each live object owns a
/// slot in a process-wide table; a slot's generation changes when its object dies, so handles taken
/// before read null afterwards, across scene loads and even across runtimes in one process.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t slotIndex() const { return slot_; }
  std::uint32_t slotGeneration() const { return generation_; }

  /// The live object in a slot, or null when that generation has died.
  static Object* Lookup(std::uint32_t slot, std::uint32_t generation);

 private:
  std::uint32_t slot_;
  std::uint32_t generation_;
};

}  // namespace engine
