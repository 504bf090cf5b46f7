#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Something drawn on a canvas (Image, Text). Active and enabled graphics with raycastTarget are what
/// the pointer hits; a hit goes to the nearest Button, Slider or ScrollRect on the graphic's object or
/// its parents. A widget without a graphic on it or below it cannot be touched.
class Graphic : public Behaviour {
 public:
  /// RGBA, 0 to 1.
  Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  /// Takes part in hit-testing (and blocks what lies below it).
  bool raycastTarget = true;

  /// In screen pixels from the bottom-left.
  Rect screenRect() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Graphic() = default;
};

}  // namespace engine
