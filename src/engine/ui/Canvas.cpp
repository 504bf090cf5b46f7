/*
 * Computes the canvas's pixels per unit and keeps it registered with the current UiSystem while
 * enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  if (referenceResolution.x > 0 && referenceResolution.y > 0 && width > 0 && height > 0) {
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms balances opposite ratios: twice the reference width and half its height
    // at match 0.5 give 2^0 = 1, where averaging would give 1.25.
    const float byWidth = std::log2(width / referenceResolution.x);
    const float byHeight = std::log2(height / referenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
  }
  return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
}

void Canvas::OnEnable() {
  UiSystem::Current().Add(*this);
}
void Canvas::OnDisable() {
  UiSystem::Current().Remove(*this);
}

}  // namespace engine
