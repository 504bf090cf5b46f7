#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// The components a system visits each frame, kept as handles so that a component that dies between
/// registration and the visit reads null. Removal during a visit only clears the entry; Compact()
/// drops cleared and dead entries once the visit is over, without allocating.
template <class T>
class HandleList {
 public:
  HandleList() { items_.reserve(64); }

  /// The caller makes sure an item is added at most once.
  void Add(T& item) { items_.emplace_back(&item); }
  void Remove(const T& item) {
    for (Handle<T>& h : items_) {
      if (h.get() == &item) h = nullptr;
    }
  }
  void Compact() {
    std::erase_if(items_, [](const Handle<T>& h) { return !h; });
  }

  /// Entries in order of registration; an entry may read null (removed or destroyed).
  std::size_t size() const { return items_.size(); }
  T* operator[](std::size_t index) const { return items_[index].get(); }

 private:
  std::vector<Handle<T>> items_;
};

}  // namespace engine
