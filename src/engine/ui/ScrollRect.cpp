/*
 * Scrolls content behind a view by moving the content's anchoredPosition. BeginDrag must come
 * before Drag, which applies the pointer's whole movement to the position saved there and then has
 * KeepInView pull the content back to the edges. Drag and SetNormalizedPosition invoke
 * onValueChanged only if the normalized position really changed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
/// Position of the view along one axis of the content: 0 at the content's low edge, 1 at its high one.
float Fraction(float viewStart, float viewLength, float contentStart, float contentLength) {
  // A view of 100 starting at 50 over content of 300 starting at 0 gives 50 / 200 = 0.25. Content
  // that fits gives 0, which also avoids dividing by zero.
  const float hidden = contentLength - viewLength;
  return hidden > 0 ? std::clamp((viewStart - contentStart) / hidden, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

Rect ScrollRect::viewRect() const {
  if (const RectTransform* v = viewport.get()) return v->screenRect();
  return RectTransform::Place(gameObject()).rect;
}

Vec2 ScrollRect::normalizedPosition() const {
  const RectTransform* c = content.get();
  if (!c) return Vec2(0.0f);
  const Rect view = viewRect();
  const Rect r = c->screenRect();
  return {Fraction(view.x, view.width, r.x, r.width), Fraction(view.y, view.height, r.y, r.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vec2 before = normalizedPosition();
  const Rect view = viewRect();
  const Rect r = c->screenRect();
  Vec2 move(0.0f);
  // Reverses Fraction: for position 0.5, content of 300 in a view of 100 starting at 0 goes to
  // -100. An axis on which the content fits is left alone.
  if (r.width > view.width)
    move.x = view.x - std::clamp(position.x, 0.0f, 1.0f) * (r.width - view.width) - r.x;
  if (r.height > view.height) {
    move.y = view.y - std::clamp(position.y, 0.0f, 1.0f) * (r.height - view.height) - r.y;
  }
  c->MoveOnScreen(move);
  if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::BeginDrag() {
  if (const RectTransform* c = content.get()) dragStart_ = c->anchoredPosition;
}

void ScrollRect::Drag(Vec2 pointerMoved) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vec2 before = normalizedPosition();
  const Vec2 previous = c->anchoredPosition;
  // Starting over from the saved position keeps clamping in earlier calls from adding up as an
  // offset between pointer and content.
  c->anchoredPosition = dragStart_;
  c->MoveOnScreen({horizontal ? pointerMoved.x : 0.0f, vertical ? pointerMoved.y : 0.0f});
  // A locked axis gets back the value it had before this call, not the one from the start of the
  // drag.
  if (!horizontal) c->anchoredPosition.x = previous.x;
  if (!vertical) c->anchoredPosition.y = previous.y;
  KeepInView();
  if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

// Needs content to be set; Drag checks that before calling.
void ScrollRect::KeepInView() {
  RectTransform* c = content.get();
  const Rect view = viewRect();
  const Rect r = c->screenRect();
  Vec2 move(0.0f);
  // Keeps gaps from opening at either edge: with a view from 0 to 100 and content 300 wide, r.x
  // stays within -200 to 0, so content dragged to 30 moves back by 30.
  if (r.width > view.width) move.x = std::clamp(r.x, view.x + view.width - r.width, view.x) - r.x;
  if (r.height > view.height) move.y = std::clamp(r.y, view.y + view.height - r.height, view.y) - r.y;
  c->MoveOnScreen(move);
}

}  // namespace engine
