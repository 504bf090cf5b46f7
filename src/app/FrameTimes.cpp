/*
 * Keeps frame costs as floats and picks quantiles by nearest rank.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace app {

FrameTimes::FrameTimes(std::size_t capacity) {
  micros_.reserve(capacity);
}

void FrameTimes::Add(double micros) {
  micros_.push_back(static_cast<float>(micros));
}

double FrameTimes::Quantile(double q) {
  if (micros_.empty()) return 0;
  const auto last = static_cast<double>(micros_.size() - 1);
  // Rounds to an index, without interpolating: for 600 frames, q = 0.99 gives 593.01, so index
  // 593.
  const auto at = static_cast<std::ptrdiff_t>(std::lround(std::clamp(q, 0.0, 1.0) * last));
  std::nth_element(micros_.begin(), micros_.begin() + at, micros_.end());
  return micros_[static_cast<std::size_t>(at)];
}

}  // namespace app
