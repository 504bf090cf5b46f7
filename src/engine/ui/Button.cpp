/*
 * Keeps the button registered with the current UiSystem while it is enabled.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Button::OnEnable() {
  UiSystem::Current().Add(*this);
}
void Button::OnDisable() {
  UiSystem::Current().Remove(*this);
}

}  // namespace engine
