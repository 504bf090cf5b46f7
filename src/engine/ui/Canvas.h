#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// The root of a UI tree: fills the screen and scales its layout with the screen size. Widgets are
/// components on objects below it. A canvas inside another canvas is laid out as an ordinary
/// rectangle of the outer one (its own scaling and sorting order are not used). Disabling a canvas
/// hides everything below it and takes it out of hit-testing.
class Canvas final : public Behaviour {
 public:
  /// The screen size the layout was made for, in the canvas's units. (0, 0) means no scaling by
  /// screen size: one unit is constantScaleFactor pixels.
  Vec2 referenceResolution{0.0f, 0.0f};
  /// 0 follows the screen's width, 1 its height, in between a blend of the two (in powers of two).
  float matchWidthOrHeight = 0;
  /// Pixels per unit without a reference resolution; values that are not positive count as 1.
  float constantScaleFactor = 1;
  /// Higher draws later, on top, and is hit first.
  int sortingOrder = 0;

  /// Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
