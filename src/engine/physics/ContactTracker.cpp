/*
 * Compares the pairs of this step with those of the step before. A step calls Begin, then Add for
 * each pair found, then End, which walks both sorted lists side by side to make the events.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

ContactTracker::ContactTracker() {
  touching_.reserve(256);
  found_.reserve(256);
  events_.reserve(256);
}

void ContactTracker::Begin() {
  found_.clear();
}

void ContactTracker::Add(const Pair& pair) {
  found_.push_back(pair);
}

void ContactTracker::End() {
  // Sorting is deterministic for a given input order, so the first manifold of a pair always wins.
  std::sort(found_.begin(), found_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
  found_.erase(
      std::unique(found_.begin(), found_.end(), [](const Pair& a, const Pair& b) { return a.key == b.key; }),
      found_.end());
  events_.clear();
  std::size_t i = 0, j = 0;
  // Keys 3 and 5 touching before and 5 and 8 found now give Exit 3, Stay 5, Enter 8.
  while (i < touching_.size() || j < found_.size()) {
    if (j == found_.size() || (i < touching_.size() && touching_[i].key < found_[j].key)) {
      events_.push_back({touching_[i++], Phase::Exit});
    } else if (i == touching_.size() || found_[j].key < touching_[i].key) {
      events_.push_back({found_[j++], Phase::Enter});
    } else {
      // A stay carries this step's pair, so its point and normal are current.
      events_.push_back({found_[j++], Phase::Stay});
      ++i;
    }
  }
  touching_.swap(found_);
  found_.clear();
}

}  // namespace engine
