#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A value between minValue and maxValue, shown by a fill and a handle and set by the game or by a
/// pointer pressing and dragging along it (when interactable).
class Slider final : public Behaviour {
 public:
  enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  /// Values are rounded to whole numbers.
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  /// Stretched from the minimum end to the value (its anchors are set); may be null.
  Handle<RectTransform> fillRect;
  /// Anchored at the value; may be null.
  Handle<RectTransform> handleRect;
  /// Called with the new value whenever it changes through SetValue or the pointer.
  UiEvent<float> onValueChanged;

  /// Always within the current range (and whole when wholeNumbers).
  float value() const;
  /// Clamped to the range (a reversed range is put in order; not-a-number counts as the minimum).
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  /// The value under a screen point along the slider's rectangle (used by the UI system).
  void SetValueFromPointer(Vec2 screenPoint);

  void OnEnable() override;

 private:
  float Clamp(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();

  float value_ = 0;
};

}  // namespace engine
