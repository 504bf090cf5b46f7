/*
 * Builds indexed keys by joining a prefix and decimal numbers without separators: Cloth(1, 0)
 * gives "Cloth10".
 */
#include "game/ui/StoredKeys.h"

namespace game::storedkey {

std::string Character(int characterIndex) {
  return "Character" + std::to_string(characterIndex);
}

std::string Cloth(int characterIndex, int outfitIndex) {
  return "Cloth" + std::to_string(characterIndex) + std::to_string(outfitIndex);
}

}  // namespace game::storedkey
