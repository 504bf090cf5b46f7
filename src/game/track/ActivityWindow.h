#pragma once

namespace game::yard {

/// The activity window of the yard's moving objects: the runner's z lies strictly between the
/// object's z minus `lead` and the object's z plus `tail`.
inline bool RunnerWithin(float runnerZ, float objectZ, float lead, float tail) {
  return objectZ - lead < runnerZ && runnerZ < objectZ + tail;
}

}  // namespace game::yard
