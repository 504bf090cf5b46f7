#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

/// Fields the game adds to the headless run's JSON summary: names and JSON values, in order.
std::vector<std::pair<std::string, std::string>> RunSummaryFields();

}  // namespace game
