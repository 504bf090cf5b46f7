/*
 * Samples PoseOf at chosen times and compares poses by their largest joint difference. That
 * difference must stay small between neighbouring frames of one motion and grow large between two
 * different motions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/RigMotion.h"

namespace game {
namespace {

// Compares axis by axis without wrapping, so 359 against 1 counts as 358. Both lists must keep the
// same joint order.
float Largest(const RigPose& a, const RigPose& b) {
  const engine::Vec3 pa[] = {a.body,          a.spine,     a.head,       a.shoulderLeft,
                             a.shoulderRight, a.elbowLeft, a.elbowRight, a.hipLeft,
                             a.hipRight,      a.kneeLeft,  a.kneeRight};
  const engine::Vec3 pb[] = {b.body,          b.spine,     b.head,       b.shoulderLeft,
                             b.shoulderRight, b.elbowLeft, b.elbowRight, b.hipLeft,
                             b.hipRight,      b.kneeLeft,  b.kneeRight};
  float most = 0;
  for (int i = 0; i < 11; ++i) {
    const engine::Vec3 d = glm::abs(pa[i] - pb[i]);
    most = std::max({most, d.x, d.y, d.z});
  }
  return most;
}

// At 60 frames a second no joint may jump: a snap shows as a glitch on screen.
TEST(RigMotion, EveryMotionMovesSmoothlyFrameToFrame) {
  for (RigMotion m : kAllRigMotions) {
    RigPose previous = PoseOf(m, 0);
    // Covers just under four seconds, frame 239 being at 3.98.
    for (int frame = 1; frame < 240; ++frame) {
      const RigPose pose = PoseOf(m, static_cast<float>(frame) / 60.0f);
      ASSERT_LT(Largest(previous, pose), 25.0f) << NameOf(m) << " at frame " << frame;
      // Largest leaves bodyOffset out, so its height is checked here, for being finite only.
      ASSERT_TRUE(std::isfinite(pose.bodyOffset.y)) << NameOf(m);
      previous = pose;
    }
  }
}

TEST(RigMotion, MotionsThatReadDifferentlyPoseDifferently) {
  // Sampled mid-motion, every pair of motions differs somewhere by a clearly visible angle.
  for (RigMotion a : kAllRigMotions) {
    for (RigMotion b : kAllRigMotions) {
      // Skips a motion against itself and takes each pair once.
      if (a >= b) continue;
      float most = 0;
      // One clearly different moment is enough, so two motions may look alike at the other times.
      for (float t : {0.15f, 0.3f, 0.6f, 1.0f})
        most = std::max(most, Largest(PoseOf(a, t), PoseOf(b, t)));
      EXPECT_GT(most, 10.0f) << NameOf(a) << " vs " << NameOf(b);
    }
  }
}

}  // namespace
}  // namespace game
