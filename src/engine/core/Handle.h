#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Check.h"
#include "engine/core/Object.h"

namespace engine {

/// A weak reference to a game object or component: reads null once its target is destroyed. Every
/// reference kept across frames is a Handle; a raw pointer is only valid within the current call.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) {
      slot_ = target->slotIndex();
      generation_ = target->slotGeneration();
    }
  }
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  /// The target, or null when there is none or it has been destroyed.
  T* get() const {
    if (generation_ == 0) return nullptr;
    // T derives from Object, and only a T was ever stored in this slot generation.
    return static_cast<T*>(Object::Lookup(slot_, generation_));
  }
  /// The target; stops the program when there is none (test the handle first where it may be gone).
  T* operator->() const { return target(); }
  T& operator*() const { return *target(); }
  explicit operator bool() const { return get() != nullptr; }

  /// Two handles are equal when they reach the same live target (all dead handles are equal).
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* target() const {
    T* t = get();
    Check(t != nullptr, "a Handle used after its target was destroyed (or one never set)");
    return t;
  }

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
