#pragma once
#include <string_view>

namespace game {

/// The values the main menu stores in "Mode".
namespace modename {
inline constexpr std::string_view Infinite = "Infinite";
inline constexpr std::string_view Distance = "Distance";
inline constexpr std::string_view Rescue = "Rescue";
}  // namespace modename

/// The stored "Mode" names the campaign: "Distance" or "Rescue" (the two mean the same; the stored
/// level picks the level's kind). Absent, "Infinite" or any other value is the endless run, so a play
/// scene started on a store the main menu never wrote plays endless.
bool CampaignMode();

}  // namespace game
