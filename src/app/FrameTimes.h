#pragma once
#include <cstddef>
#include <vector>

namespace app {

/// Wall-clock cost of frames, in microseconds, for their median and 99th percentile. Room for
/// `capacity` frames is taken up front, so that recording a frame allocates nothing.
class FrameTimes {
 public:
  explicit FrameTimes(std::size_t capacity);

  void Add(double micros);
  void Clear() { micros_.clear(); }
  std::size_t count() const { return micros_.size(); }

  /// The value below which the fraction `q` (0 to 1) of the frames lie; 0 with no frames. Reorders
  /// the frames recorded.
  double Quantile(double q);

 private:
  std::vector<float> micros_;
};

}  // namespace app
