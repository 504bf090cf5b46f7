#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

/// What a device reports: the first pointer (mouse or first touch) going down, moving or up at a
/// position in pixels from the bottom-left of the screen, or a key going down or up.
struct InputEvent {
  enum Type : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
  Type type = PointerMove;
  /// Pointer events only.
  Vec2 position{0.0f};
  /// Key events only.
  Key key = Key::None;
};

}  // namespace engine
