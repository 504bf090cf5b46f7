#pragma once
#include "engine/core/Math.h"

namespace game {

/// A character's pose: joint angles in degrees (Euler, about the joint's own axes) and the body's
/// offset from its pivot in metres. The zero pose stands upright with arms down.
struct RigPose {
  using Vec3 = engine::Vec3;
  /// Offset of the hips from their rest height, and the whole body's lean and turn.
  Vec3 bodyOffset{0};
  Vec3 body{0};
  Vec3 spine{0};
  Vec3 head{0};
  Vec3 shoulderLeft{0}, shoulderRight{0};
  Vec3 elbowLeft{0}, elbowRight{0};
  Vec3 hipLeft{0}, hipRight{0};
  Vec3 kneeLeft{0}, kneeRight{0};

  /// Blend towards `other` by `t` (0 keeps this pose, 1 gives `other`).
  RigPose Blend(const RigPose& other, float t) const;
};

}  // namespace game
