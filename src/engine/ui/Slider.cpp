/*
 * Keeps a number inside an adjustable range and mirrors it in the anchors of a fill and a handle.
 * Pointer positions become fractions, fractions become values, and every write ends in Set, which
 * stores, redraws and then notifies. The range fields can change after a write, so reads clamp the
 * stored number again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::Clamp(float v) const {
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  // Must come before std::clamp, which would pass a NaN through.
  if (std::isnan(v)) v = low;
  v = std::clamp(v, low, high);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
  return Clamp(value_);
}
void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  // Read through value(), so the comparison uses today's range: with 8 stored and maxValue lowered
  // to 5, setting 5 raises no event.
  const float before = value();
  value_ = Clamp(v);
  UpdateVisuals();
  if (notify && value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  const float range = maxValue - minValue;
  // A reversed range works too: from 10 to 0, value 7 gives -3 / -10 = 0.3.
  return range != 0 ? std::clamp((value() - minValue) / range, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
  if (std::isnan(fraction)) fraction = 0;
  SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetValueFromPointer(Vec2 p) {
  const Rect r = RectTransform::Place(gameObject()).rect;
  const auto along = [](float at, float start, float length) {
    return length > 0 ? (at - start) / length : 0.0f;
  };
  switch (direction) {
    case Direction::LeftToRight:
      return SetNormalizedValue(along(p.x, r.x, r.width));
    case Direction::RightToLeft:
      return SetNormalizedValue(1 - along(p.x, r.x, r.width));
    case Direction::BottomToTop:
      return SetNormalizedValue(along(p.y, r.y, r.height));
    case Direction::TopToBottom:
      return SetNormalizedValue(1 - along(p.y, r.y, r.height));
  }
}

void Slider::OnEnable() {
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.get()) {
    // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    fill->anchorMin[axis] = reversed ? 1 - n : 0;
    fill->anchorMax[axis] = reversed ? 1 : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1 - n : n;
  }
}

}  // namespace engine
