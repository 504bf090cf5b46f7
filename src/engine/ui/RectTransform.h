#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

/// Where an object of the UI tree lies on the screen.
struct ScreenPlacement {
  /// Pixels from the bottom-left of the screen.
  Rect rect;
  /// Screen pixels per unit of the object's own space (the canvas scale times the transforms' scales).
  Vec2 scale{1.0f};
  /// Somewhere under a canvas.
  bool underCanvas = false;
  /// Under a canvas, and no canvas on the way up is disabled: drawn and hit-testable.
  bool visible = false;
  /// Of the outermost canvas.
  int sortingOrder = 0;
};

/// The rectangle of a UI object, relative to its parent's: anchors (fractions of the parent's
/// rectangle), a pivot (fraction of its own), the pivot's offset from the anchors and the size beyond
/// the anchors' span, in the canvas's units. The outermost Canvas fills the screen; each level
/// scales by its Transform's local scale (x, y) about its pivot. Transform positions and rotations do
/// not move UI; objects without a RectTransform pass their parent's rectangle on.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  /// In screen pixels from the bottom-left, through the parents up to the canvas.
  Rect screenRect() const { return Place(gameObject()).rect; }
  ScreenPlacement placement() const { return Place(gameObject()); }
  /// Width and height in its own units (pixels at scale 1).
  Vec2 localSize() const;
  /// Moves anchoredPosition so that the rectangle moves by `pixels` on the screen.
  void MoveOnScreen(Vec2 pixels);

  /// The placement of any object: a canvas's, a RectTransform's, or its parent's.
  static ScreenPlacement Place(const GameObject& object);

 private:
  ScreenPlacement PlaceIn(const ScreenPlacement& parent) const;
  ScreenPlacement ParentPlacement() const;
};

}  // namespace engine
