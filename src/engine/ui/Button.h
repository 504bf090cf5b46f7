#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Key.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// Clicked by a pointer press and release that both hit it (through a graphic on its object or
/// below it, on top of whatever else is there) without the pointer dragging a scroll view between.
/// Each click calls onClick once, in the frame of the release, before Update. A button that is not
/// interactable still takes the hit, so nothing below it is clicked either; a disabled one does not.
class Button final : public Behaviour {
 public:
  UiEvent<> onClick;
  bool interactable = true;
  /// Keys that tap it, a desktop's stand-in for the finger: a key pressed in a frame clicks the
  /// button as a tap on its centre would, so only a button that such a tap reaches (shown,
  /// interactable, not covered by another widget). Of several that the key could tap, the one drawn
  /// on top takes it. Called in the frame of the key press, after the pointer's clicks.
  std::vector<Key> keys;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
