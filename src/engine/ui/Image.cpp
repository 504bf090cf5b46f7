/*
 * Clamps the fill amount; NaN fails the >= test and becomes 0.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) {
  fillAmount_ = amount >= 0 ? std::min(amount, 1.0f) : 0.0f;
}

}  // namespace engine
