#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A view onto a larger content rectangle that the pointer drags along the allowed axes. The content
/// stays within the view (no overshoot, no inertia). Graphics of the content are hit only inside the
/// view. A drag starts once the pointer has moved UiSystem::kDragThreshold pixels from its press; a
/// button pressed in the content is then not clicked.
class ScrollRect final : public Behaviour {
 public:
  Handle<RectTransform> content;
  /// The visible window; null means the scroll rect's own rectangle.
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  /// Called with normalizedPosition whenever a drag or SetNormalizedPosition moves the content.
  UiEvent<Vec2> onValueChanged;

  /// The view in screen pixels.
  Rect viewRect() const;
  /// 0 to 1 per axis: x 0 shows the content's left edge, y 1 its top edge. An axis on which the
  /// content fits in the view reads 0.
  Vec2 normalizedPosition() const;
  /// Moves the content along the axes on which it is larger than the view.
  void SetNormalizedPosition(Vec2 position);

  // Used by the UI system.
  void BeginDrag();
  /// Moves the content by the pointer's movement since BeginDrag (screen pixels), then clamps it.
  void Drag(Vec2 pointerMoved);

 private:
  void KeepInView();
  Vec2 dragStart_{0.0f};  // content's anchoredPosition at BeginDrag
};

}  // namespace engine
