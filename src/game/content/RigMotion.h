#pragma once
#include <string_view>

#include "game/content/RigPose.h"

namespace game {

/// The procedural motions of the character rig and how each poses the joints over time.
enum class RigMotion {
  Idle,
  Run,
  SneakerRun,
  Jump,
  Roll,
  LeanLeft,
  LeanRight,
  BoardLeanLeft,
  BoardLeanRight,
  Stumble,
  Die,
  Caught,
  WaterSlide,
  ShortFlight,
  LongFlight,
  Hoverboard,
  BoardDuck,
  Celebrate,
  Throw,
};

/// The pose of `motion` `seconds` after it began (cycles repeat; one-shot motions hold their end).
RigPose PoseOf(RigMotion motion, float seconds);

/// Every motion, in declaration order (for showcases and tests).
constexpr RigMotion kAllRigMotions[] = {
    RigMotion::Idle,           RigMotion::Run,         RigMotion::SneakerRun, RigMotion::Jump,
    RigMotion::Roll,           RigMotion::LeanLeft,    RigMotion::LeanRight,  RigMotion::BoardLeanLeft,
    RigMotion::BoardLeanRight, RigMotion::Stumble,     RigMotion::Die,        RigMotion::Caught,
    RigMotion::WaterSlide,     RigMotion::ShortFlight, RigMotion::LongFlight, RigMotion::Hoverboard,
    RigMotion::BoardDuck,      RigMotion::Celebrate,   RigMotion::Throw,
};

/// A readable name ("run", "jump", …) for logs and tests.
std::string_view NameOf(RigMotion motion);

}  // namespace game
