/*
 * Mixes two poses joint by joint, which lets one motion pass smoothly into another.
 */
#include "game/content/RigPose.h"

#include <algorithm>

namespace game {

RigPose RigPose::Blend(const RigPose& o, float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  // Angles mix as plain numbers without wrapping at 360: halfway from 350 to 10 is 180, not 0.
  auto mix = [t](Vec3 a, Vec3 b) { return a + (b - a) * t; };
  RigPose r;
  r.bodyOffset = mix(bodyOffset, o.bodyOffset);
  r.body = mix(body, o.body);
  r.spine = mix(spine, o.spine);
  r.head = mix(head, o.head);
  r.shoulderLeft = mix(shoulderLeft, o.shoulderLeft);
  r.shoulderRight = mix(shoulderRight, o.shoulderRight);
  r.elbowLeft = mix(elbowLeft, o.elbowLeft);
  r.elbowRight = mix(elbowRight, o.elbowRight);
  r.hipLeft = mix(hipLeft, o.hipLeft);
  r.hipRight = mix(hipRight, o.hipRight);
  r.kneeLeft = mix(kneeLeft, o.kneeLeft);
  r.kneeRight = mix(kneeRight, o.kneeRight);
  return r;
}

}  // namespace game
