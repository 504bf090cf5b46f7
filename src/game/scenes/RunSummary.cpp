#include "game/scenes/RunSummary.h"

namespace game {

std::vector<std::pair<std::string, std::string>> RunSummaryFields() {
  return {};
}

}  // namespace game
