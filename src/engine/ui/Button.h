#pragma once
#include "engine/core/Behaviour.h"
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
};

}  // namespace engine
