#pragma once
#include <vector>

namespace engine {

/// The live (enabled and active) components of one kind, for the renderer to walk without searching
/// the scene. Each member keeps its own slot number so that removal is O(1); order is not kept.
template <class T>
class LiveList {
 public:
  /// `slot` is the member's own index field, -1 while it is not listed.
  void Add(T& item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(&item);
    slots_.push_back(&slot);
  }
  void Remove(int& slot) {
    if (slot < 0) return;
    const int last = static_cast<int>(items_.size()) - 1;
    items_[slot] = items_[last];
    slots_[slot] = slots_[last];
    *slots_[slot] = slot;
    items_.pop_back();
    slots_.pop_back();
    slot = -1;
  }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
  std::vector<int*> slots_;
};

}  // namespace engine
