#pragma once
// Every key the game keeps in the settings store, with its kind and first-run value. Key names are
// case-sensitive and must match saved data byte for byte, so they are spelled out here only; code
// everywhere else names them through these constants. "absent" means no first-run value is written
// and the key reads as 0 or "".
#include <string>
#include <string_view>

namespace game::storedkey {

/// int, 0: coins owned.
inline constexpr std::string_view coin = "coin";
/// int, 0: keys owned (spent to continue a lost run).
inline constexpr std::string_view key = "key";
/// int, 0: best score ever reached.
inline constexpr std::string_view coinmuving = "coinmuving";
/// int, 0: hoverboards owned.
inline constexpr std::string_view van = "van";
/// int, 1: sound on (1) or off (0).
inline constexpr std::string_view setting = "setting";
/// int, 0: head starts owned.
inline constexpr std::string_view fly = "fly";
/// int, 0: jetpack upgrade level.
inline constexpr std::string_view itemfly = "itemfly";
/// int, 0: super sneakers upgrade level.
inline constexpr std::string_view giay = "giay";
/// int, 0: coin magnet upgrade level.
inline constexpr std::string_view magnet = "magnet";
/// int, 0: double-coins upgrade level.
inline constexpr std::string_view x2 = "x2";
/// int, 1: first hoverboard design owned.
inline constexpr std::string_view vanchinh = "vanchinh";
/// int, 0: second hoverboard design owned.
inline constexpr std::string_view vantron = "vantron";
/// int, 0: third hoverboard design owned.
inline constexpr std::string_view vancamap = "vancamap";
/// string, "vanchinh": name of the hoverboard design in use.
inline constexpr std::string_view selectedvan = "selectedvan";
/// int, 0: character "nvchinh" owned. Each character's key is also its model's name.
inline constexpr std::string_view nvchinh = "nvchinh";
/// int, 1: character "nvgirl" owned.
inline constexpr std::string_view nvgirl = "nvgirl";
/// int, 0: character "nvgau" owned.
inline constexpr std::string_view nvgau = "nvgau";
/// string, "nvgirl": name of the character model in use.
inline constexpr std::string_view nowcharacter = "nowcharacter";
/// int, absent: present (whatever its value) once the player has lost a first run.
inline constexpr std::string_view hd = "hd";
/// int, 1 with more than 3072 MB of memory else 0 (main menu): graphics quality, 1 high, 0 low.
inline constexpr std::string_view Quality = "Quality";
/// string, "Distance" (main menu): "Infinite", "Distance" or "Rescue".
inline constexpr std::string_view Mode = "Mode";
/// int, 0 (main menu): current level, 0-based.
inline constexpr std::string_view Level = "Level";
/// int, 1 once the main menu's first-start defaults were written.
inline constexpr std::string_view Start = "Start";
/// int, 0 (main menu): index of the outfit in use.
inline constexpr std::string_view SelectedCloth = "SelectedCloth";
/// int, absent: 1 once the first-launch intro has played.
inline constexpr std::string_view TimeLine = "TimeLine";
/// int, absent: set to 1 when play is pressed in the main menu; nothing reads it.
inline constexpr std::string_view MainMenu = "MainMenu";
/// int, absent: 1 when advertisements were removed by purchase.
inline constexpr std::string_view RemoveAds = "RemoveAds";
/// string, absent: weekday name written when a daily prize is claimed.
inline constexpr std::string_view day = "day";
/// int, absent and never written: read as 0, so the login reward is always offered.
inline constexpr std::string_view alowgetcoin = "alowgetcoin";
/// int, absent: running total of claimed daily prizes; nothing reads it.
inline constexpr std::string_view MY_REWARD_KEY = "MY_REWARD_KEY";
/// string, absent: ISO 8601 time of the last daily-prize claim.
inline constexpr std::string_view LastRewardTime = "LastRewardTime";
/// int, absent: day number of the daily prize last claimed.
inline constexpr std::string_view LastReward = "LastReward";
/// int, absent: whole hours added to the clock in every daily-prize comparison.
inline constexpr std::string_view DebugTime = "DebugTime";
/// int, absent and never written by the game: a tester's shortcut; above 0, every distance level's
/// target is this many metres.
inline constexpr std::string_view DebugDistance = "DebugDistance";
/// int, absent and never written: coin count of the advertising demonstration screen.
inline constexpr std::string_view Coins = "Coins";

/// int: "Character" and the character index in decimal; 1 when unlocked ("Character0" and
/// "Character1" are 1 after the main menu's first start).
std::string Character(int characterIndex);
/// string: "Cloth", the character index and the outfit index in decimal; "unlocked" when owned
/// ("Cloth00" and "Cloth10" are written whenever the outfit component starts).
std::string Cloth(int characterIndex, int outfitIndex);

}  // namespace game::storedkey
