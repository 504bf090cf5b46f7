/*
 * Takes the graphic's rectangle from its object's placement and keeps it registered with the
 * current UiSystem while enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Rect Graphic::screenRect() const {
  return RectTransform::Place(gameObject()).rect;
}

void Graphic::OnEnable() {
  UiSystem::Current().Add(*this);
}
void Graphic::OnDisable() {
  UiSystem::Current().Remove(*this);
}

}  // namespace engine
