#pragma once
#include <cstdint>
#include <string>

namespace game {

/// A fingerprint of the game's state: the runner's pose and speed, the run's flags, power-ups, score
/// and coins, and every live object (its name, whether it is active, where it stands). Two runs that
/// went the same way give the same value; any difference in what a player could see or lose gives
/// another one (floats are taken bit for bit).
std::uint64_t StateHash();

/// The hash as 16 hexadecimal digits.
std::string StateHashText(std::uint64_t hash);

}  // namespace game
