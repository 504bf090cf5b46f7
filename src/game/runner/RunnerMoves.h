#pragma once
// The numbers of the runner's moves, shared by the runner and by what models its moves (the
// autopilot), so a change to a move reaches both.

namespace game::runner_moves {

inline constexpr float kJumpSpeed = 15;
inline constexpr float kJumpGravity = 40;
inline constexpr float kSneakersJumpSpeed = 27;
inline constexpr float kSneakersGravity = 15;
/// How far above its take-off height the sneakers jump stops climbing.
inline constexpr float kSneakersCapHeight = 7;
inline constexpr float kAfterCapGravity = 9.8f;
/// The downward push of a roll, and how long it keeps the low shape.
inline constexpr float kRollPush = 10;
inline constexpr float kSneakersRollPush = 15;
inline constexpr float kRollSeconds = 0.5f;
/// The lane-change watcher's period.
inline constexpr float kLaneWatchSeconds = 0.02f;
/// The forward step that jumps and lane changes give the runner.
inline constexpr float kMoveStep = 0.2f;

}  // namespace game::runner_moves
