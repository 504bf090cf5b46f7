#pragma once

namespace game {

/// The campaign's thirty levels: the kind of each index and the environment texture set it shows.
/// Every component that reads the stored level asks here, so the table is the same everywhere.
namespace leveltable {

/// Levels 0 to 29; a stored level outside them plays no level kind and changes no texture.
inline constexpr int kLevelCount = 30;

enum class Kind {
  Distance,  ///< 0–3, 10–13, 20–23
  Rescue,    ///< 4–6, 14–16, 24–26
  Monster,   ///< 7–9, 17–19, 27–29
  None,      ///< any other index
};

Kind KindOf(int level);

/// Texture set of a level: 0 for 0–8, 1 for 9–17, 2 for 18–23, 3 for 24–29; -1 for any other.
int TextureSetOf(int level);

}  // namespace leveltable
}  // namespace game
