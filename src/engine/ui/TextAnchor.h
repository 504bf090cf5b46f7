#pragma once
#include <cstdint>

namespace engine {

/// Where content sits in its rectangle: text in a Text, cells in a GridLayoutGroup.
enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

}  // namespace engine
