/*
 * Pure lookups on the level index: kinds repeat every ten levels, while texture sets follow uneven
 * ranges, so the two don't change together.
 */
#include "game/modes/LevelTable.h"

namespace game::leveltable {

Kind KindOf(int level) {
  if (level < 0 || level >= kLevelCount) return Kind::None;
  // Level 14 gives place 4, a Rescue level.
  const int place = level % 10;
  if (place <= 3) return Kind::Distance;
  if (place <= 6) return Kind::Rescue;
  return Kind::Monster;
}

int TextureSetOf(int level) {
  if (level < 0 || level >= kLevelCount) return -1;
  if (level <= 8) return 0;
  if (level <= 17) return 1;
  if (level <= 23) return 2;
  return 3;
}

}  // namespace game::leveltable
