/*
 * Computes each pose from the time alone, keeping nothing between calls, so motions can be sampled
 * at any moment and in any order. Cycles run on sines of the time, while one-shot movements first
 * turn it into a progress from 0 to 1 that then stays at 1. Gait and Stance supply base poses that
 * several motions use as they are or adjust. The names returned at the end are what animator
 * states are matched against, so changing one leaves its state idle.
 */
#include "game/content/RigMotion.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

namespace {
constexpr float kTau = 6.28318530718f;

// Arms swing opposite the legs; `stride` in degrees, `rate` in cycles per second.
RigPose Gait(float t, float rate, float stride, float lean) {
  const float s = std::sin(kTau * rate * t);
  // Peaks twice per cycle, as the legs pass each other, and falls to 0 at full stride, so the body
  // rises once per step.
  const float bounce = std::abs(std::cos(kTau * rate * t));
  RigPose p;
  p.bodyOffset = {0, 0.05f * bounce, 0};
  p.spine = {lean, 0, 0};
  p.head = {-lean * 0.5f, 0, 0};
  p.hipLeft = {-stride * s, 0, 0};
  p.hipRight = {stride * s, 0, 0};
  // Only one half of the swing folds each knee, so they bend in turn. At a stride of 45 a knee
  // goes from 10 to 59.5 degrees and never locks straight.
  p.kneeLeft = {stride * 1.1f * std::max(0.0f, s) + 10, 0, 0};
  p.kneeRight = {stride * 1.1f * std::max(0.0f, -s) + 10, 0, 0};
  p.shoulderLeft = {stride * 0.9f * s, 0, -8};
  p.shoulderRight = {-stride * 0.9f * s, 0, 8};
  p.elbowLeft = {-70, 0, 0};
  p.elbowRight = {-70, 0, 0};
  return p;
}

// `crouch` scales the drop and the bend of spine and legs, while the turn and the arms stay fixed.
// It is not clamped: 1.6 lowers the hips 0.192 m and bends the knees 72 degrees.
RigPose Stance(float crouch) {
  RigPose p;
  p.bodyOffset = {0, -0.12f * crouch, 0};
  p.body = {0, 60, 0};  // side-on on the board
  // Turns the chest back against the body's 60 degrees, leaving it about 10 off forward.
  p.spine = {10 * crouch, -50, 0};
  p.hipLeft = {-25 * crouch, 0, -12};
  p.hipRight = {-25 * crouch, 0, 12};
  p.kneeLeft = {45 * crouch, 0, 0};
  p.kneeRight = {45 * crouch, 0, 0};
  p.shoulderLeft = {0, 0, -50};
  p.shoulderRight = {0, 0, 50};
  p.elbowLeft = {-20, 0, 0};
  p.elbowRight = {-20, 0, 0};
  return p;
}

// Linear progress that stays at 1 after `length` seconds, which is what makes one-shot movements
// hold their end. `length` must not be zero.
float Ease(float t, float length) {
  return std::clamp(t / length, 0.0f, 1.0f);
}
}  // namespace

RigPose PoseOf(RigMotion motion, float t) {
  // A negative time poses as the start.
  t = std::max(0.0f, t);
  switch (motion) {
    case RigMotion::Idle: {
      RigPose p;
      // Breathing takes 2.5 s and the head's turn about 6.7 s, so the two line up again only every
      // 20 s.
      const float breathe = std::sin(kTau * 0.4f * t);
      p.spine = {2 * breathe, 0, 0};
      p.head = {0, 10 * std::sin(kTau * 0.15f * t), 0};
      p.shoulderLeft = {0, 0, -6 - 2 * breathe};
      p.shoulderRight = {0, 0, 6 + 2 * breathe};
      p.elbowLeft = p.elbowRight = {-10, 0, 0};
      return p;
    }
    case RigMotion::Run:
      return Gait(t, 1.6f, 45, 12);
    case RigMotion::SneakerRun:
      return Gait(t, 2.2f, 55, 18);
    case RigMotion::Jump: {
      // Tuck on the way up, open out to land.
      const float u = Ease(t, 0.6f);
      // Rises from 0 to 1 at 0.3 s and is back near 0 at 0.6 s, so the legs end straight for the
      // landing.
      const float tuck = std::sin(3.14159f * u);
      RigPose p;
      p.bodyOffset = {0, 0.1f * tuck, 0};
      p.spine = {15 * tuck, 0, 0};
      p.hipLeft = {-70 * tuck, 0, 0};
      p.hipRight = {-40 * tuck, 0, 0};
      p.kneeLeft = {100 * tuck, 0, 0};
      p.kneeRight = {80 * tuck, 0, 0};
      p.shoulderLeft = {-150 * tuck, 0, -20};
      p.shoulderRight = {-150 * tuck, 0, 20};
      p.elbowLeft = p.elbowRight = {-20, 0, 0};
      return p;
    }
    case RigMotion::Roll: {
      // A forward tumble: curl into a ball and turn once.
      const float u = Ease(t, 0.5f);
      RigPose p;
      p.bodyOffset = {0, -0.45f, 0};
      // A full turn ends facing as it began, so the body needs no unwinding. The limbs stay curled
      // in the held pose; opening up is left to the blend into the next state.
      p.body = {360 * u, 0, 0};
      p.spine = {50, 0, 0};
      p.head = {30, 0, 0};
      p.hipLeft = p.hipRight = {-110, 0, 0};
      p.kneeLeft = p.kneeRight = {140, 0, 0};
      p.shoulderLeft = {-60, 0, -10};
      p.shoulderRight = {-60, 0, 10};
      p.elbowLeft = p.elbowRight = {-110, 0, 0};
      return p;
    }
    case RigMotion::LeanLeft:
    case RigMotion::LeanRight: {
      const float side = motion == RigMotion::LeanLeft ? -1.0f : 1.0f;
      // The steps go on beneath the lean, and once it is over the plain gait remains.
      RigPose p = Gait(t, 1.6f, 30, 10);
      // The lean peaks at 0.15 s and is gone by 0.3 s.
      const float u = std::sin(3.14159f * Ease(t, 0.3f));
      p.body = {0, 0, -side * 18 * u};
      // Added to the gait's own angle, so the arm keeps swinging; at the peak the left one goes
      // from -8 to -43 degrees.
      p.shoulderLeft.z -= 35 * u;
      p.shoulderRight.z += 35 * u;
      return p;
    }
    case RigMotion::BoardLeanLeft:
    case RigMotion::BoardLeanRight: {
      const float side = motion == RigMotion::BoardLeanLeft ? -1.0f : 1.0f;
      RigPose p = Stance(1);
      const float u = std::sin(3.14159f * Ease(t, 0.4f));
      // Sets z alone, because replacing the whole vector would lose the side-on turn from Stance.
      p.body.z = -side * 22 * u;
      return p;
    }
    case RigMotion::Stumble: {
      // Thrown back off balance, arms windmilling, then catching up.
      const float u = Ease(t, 0.8f);
      RigPose p = Gait(t, 2.0f, 30, 0);
      const float jolt = std::sin(3.14159f * u);
      p.spine = {-25 * jolt, 0, 10 * std::sin(kTau * 3 * t) * jolt};
      p.head = {-20 * jolt, 0, 0};
      // The jolt throws both arms up and fades by 0.8 s, but the swing of 40 degrees is not scaled
      // by it and carries on, opposite in each arm.
      p.shoulderLeft = {-120 * jolt + 40 * std::sin(kTau * 3 * t), 0, -40};
      p.shoulderRight = {-120 * jolt - 40 * std::sin(kTau * 3 * t), 0, 40};
      return p;
    }
    case RigMotion::Die: {
      // Knocked flat on the back.
      const float u = Ease(t, 0.5f);
      RigPose p;
      // Sinks while tipping, so the body goes down with the fall: at 0.25 s it is 0.375 m lower
      // and tilted 42.5 degrees.
      p.bodyOffset = {0, -0.75f * u, -0.3f * u};
      p.body = {-85 * u, 0, 0};
      p.head = {-15 * u, 0, 0};
      p.shoulderLeft = {-60 * u, 0, -70 * u};
      p.shoulderRight = {-60 * u, 0, 70 * u};
      p.hipLeft = {-20 * u, 0, -10};
      p.hipRight = {-35 * u, 0, 10};
      p.kneeLeft = {30 * u, 0, 0};
      return p;
    }
    case RigMotion::Caught: {
      // Held by the collar: slumped, arms up in surrender, feet dangling.
      const float sway = std::sin(kTau * 0.8f * t);
      RigPose p;
      p.bodyOffset = {0, 0.15f, 0};
      p.spine = {15, 0, 5 * sway};
      p.head = {25, 0, 0};
      p.shoulderLeft = {-160, 0, -25};
      p.shoulderRight = {-160, 0, 25};
      p.elbowLeft = p.elbowRight = {-30, 0, 0};
      p.hipLeft = {10 * sway, 0, 0};
      p.hipRight = {-10 * sway, 0, 0};
      p.kneeLeft = p.kneeRight = {25, 0, 0};
      return p;
    }
    case RigMotion::WaterSlide: {
      // Sitting back on the slide, arms up.
      RigPose p;
      p.bodyOffset = {0, -0.5f, 0};
      p.spine = {-30, 0, 4 * std::sin(kTau * 1.5f * t)};
      p.hipLeft = p.hipRight = {-80, 0, 0};
      p.kneeLeft = p.kneeRight = {10, 0, 0};
      p.shoulderLeft = {-170, 0, -30};
      p.shoulderRight = {-170, 0, 30};
      return p;
    }
    case RigMotion::ShortFlight: {
      // Upright under the jetpack, legs dangling and kicking a little.
      const float kick = std::sin(kTau * 1.2f * t);
      RigPose p;
      p.spine = {8, 0, 0};
      p.hipLeft = {-15 + 10 * kick, 0, -5};
      p.hipRight = {-15 - 10 * kick, 0, 5};
      p.kneeLeft = p.kneeRight = {35, 0, 0};
      p.shoulderLeft = {-40, 0, -25};
      p.shoulderRight = {-40, 0, 25};
      p.elbowLeft = p.elbowRight = {-80, 0, 0};
      return p;
    }
    case RigMotion::LongFlight: {
      // Flat out like a rocket, arms forward.
      const float bob = std::sin(kTau * 0.7f * t);
      RigPose p;
      p.body = {70, 0, 6 * bob};
      // Bends the head back against the body's pitch of 70 degrees, so the face looks about 20
      // below forward.
      p.head = {-50, 0, 0};
      p.shoulderLeft = {-170, 0, -10};
      p.shoulderRight = {-170, 0, 10};
      p.hipLeft = {5 + 5 * bob, 0, -4};
      p.hipRight = {5 - 5 * bob, 0, 4};
      p.kneeLeft = p.kneeRight = {15, 0, 0};
      return p;
    }
    case RigMotion::Hoverboard: {
      // The crouch drifts between 0.5 and 0.7 once a second, moving the knees between 22.5 and
      // 31.5 degrees.
      RigPose p = Stance(0.6f + 0.1f * std::sin(kTau * 1.0f * t));
      return p;
    }
    case RigMotion::BoardDuck:
      return Stance(1.6f);
    case RigMotion::Celebrate: {
      // Jumping on the spot with fists pumping.
      const float hop = std::abs(std::sin(kTau * 1.2f * t));
      RigPose p;
      p.bodyOffset = {0, 0.25f * hop, 0};
      p.shoulderLeft = {-170 + 20 * hop, 0, -20};
      p.shoulderRight = {-170 + 20 * hop, 0, 20};
      p.elbowLeft = p.elbowRight = {-40 * hop, 0, 0};
      p.kneeLeft = p.kneeRight = {30 * (1 - hop), 0, 0};
      p.hipLeft = p.hipRight = {-15 * (1 - hop), 0, 0};
      return p;
    }
    case RigMotion::Throw: {
      // Wind up the right arm behind the head, then whip it forward.
      const float u = Ease(t, 0.7f);
      // `wind` climbs to 1 at 0.35 s and falls back to 0 at 0.7 s, while `release` stays 0 for the
      // first half and then climbs to 1. The right shoulder so goes from 0 to -170 degrees,
      // through -130 at three quarters, to -90.
      const float wind = u < 0.5f ? u * 2 : 1 - (u - 0.5f) * 2;
      const float release = u < 0.5f ? 0 : (u - 0.5f) * 2;
      RigPose p;
      p.spine = {-15 * wind + 25 * release, -30 * wind + 20 * release, 0};
      p.shoulderRight = {-170 * wind - 90 * release, 0, 20};
      p.elbowRight = {-90 * wind, 0, 0};
      p.shoulderLeft = {-60, 0, -20};
      p.hipLeft = {-20, 0, 0};
      p.kneeRight = {20, 0, 0};
      return p;
    }
  }
  // Reached only by a value outside the enum, which stands in the zero pose.
  return RigPose{};
}

std::string_view NameOf(RigMotion m) {
  switch (m) {
    case RigMotion::Idle:
      return "idle";
    case RigMotion::Run:
      return "run";
    case RigMotion::SneakerRun:
      return "sneaker run";
    case RigMotion::Jump:
      return "jump";
    case RigMotion::Roll:
      return "roll";
    case RigMotion::LeanLeft:
      return "lean left";
    case RigMotion::LeanRight:
      return "lean right";
    case RigMotion::BoardLeanLeft:
      return "board lean left";
    case RigMotion::BoardLeanRight:
      return "board lean right";
    case RigMotion::Stumble:
      return "stumble";
    case RigMotion::Die:
      return "die";
    case RigMotion::Caught:
      return "caught";
    case RigMotion::WaterSlide:
      return "water slide";
    case RigMotion::ShortFlight:
      return "short flight";
    case RigMotion::LongFlight:
      return "long flight";
    case RigMotion::Hoverboard:
      return "hoverboard";
    case RigMotion::BoardDuck:
      return "board duck";
    case RigMotion::Celebrate:
      return "celebrate";
    case RigMotion::Throw:
      return "throw";
  }
  return "idle";
}

}  // namespace game
