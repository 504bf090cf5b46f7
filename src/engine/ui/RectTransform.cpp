/*
 * Computes where a UI object lies on the screen. Place first gets the parent's placement through
 * PlaceAbove, which calls Place again up to the root, then applies the object's own canvas or
 * rectangle on the way back down. Nothing is cached, so a call sees the current fields of the
 * whole parent chain.
 */
#include "engine/ui/RectTransform.h"

#include <type_traits>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
ScreenPlacement WholeScreen() {
  ScreenPlacement p;
  p.rect = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  return p;
}

// A zero scale yields 0 here instead of an infinity or NaN that would spread into the layout.
float Divide(float a, float b) {
  return b != 0 ? a / b : 0.0f;
}
Vec2 Divide(Vec2 a, Vec2 b) {
  return {Divide(a.x, b.x), Divide(a.y, b.y)};
}

/// The object's component of final class T. Placement climbs the tree for every graphic hit-tested, and
/// an exact type test costs a fraction of GetComponent's dynamic_cast.
template <class T>
const T* Own(const GameObject& object) {
  // The typeid test matches the exact type only, so an object of a class derived from T would be
  // missed.
  static_assert(std::is_final_v<T>);
  for (const auto& c : object.components()) {
    const auto& component = *c;
    if (typeid(component) == typeid(T)) return static_cast<const T*>(c.get());
  }
  return nullptr;
}

ScreenPlacement PlaceAbove(const GameObject& object) {
  const Transform* parent = object.transform().parent();
  return parent ? RectTransform::Place(parent->gameObject()) : WholeScreen();
}
}  // namespace

ScreenPlacement RectTransform::Place(const GameObject& object) {
  ScreenPlacement above = PlaceAbove(object);
  if (const Canvas* canvas = Own<Canvas>(object)) {
    // The outermost canvas returns here, so a RectTransform on the same object has no effect. An
    // inner canvas can only turn visibility off, then is placed like other objects.
    if (!above.underCanvas) {
      ScreenPlacement root = WholeScreen();
      root.scale = Vec2(canvas->scaleFactor());
      root.underCanvas = true;
      root.visible = canvas->enabled();
      root.sortingOrder = canvas->sortingOrder;
      return root;
    }
    above.visible = above.visible && canvas->enabled();
  }
  if (const RectTransform* rt = Own<RectTransform>(object)) return rt->PlaceIn(above);
  return above;
}

ScreenPlacement RectTransform::ParentPlacement() const {
  return PlaceAbove(gameObject());
}

ScreenPlacement RectTransform::PlaceIn(const ScreenPlacement& parent) const {
  // Sizes are worked out in units: a parent 400 pixels wide at scale 2 is 200 units, and anchors
  // spanning half of it with a sizeDelta of 10 give 110 units, or 220 pixels at local scale 1.
  const Vec2 parentSize = Divide(parent.rect.size(), parent.scale);
  const Vec2 anchorLow = parent.rect.min() + anchorMin * parent.rect.size();
  const Vec2 anchorHigh = parent.rect.min() + anchorMax * parent.rect.size();
  const Vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
  const Vec3 localScale = transform().localScale();

  ScreenPlacement p = parent;
  p.scale = parent.scale * Vec2(localScale.x, localScale.y);
  // The offset uses the parent's scale, not p.scale, so an object's own scale resizes it about the
  // pivot without moving the pivot.
  const Vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * parent.scale;
  const Vec2 screenSize = size * p.scale;
  const Vec2 corner = pivotAt - pivot * screenSize;
  p.rect = {corner.x, corner.y, screenSize.x, screenSize.y};
  return p;
}

Vec2 RectTransform::localSize() const {
  const ScreenPlacement p = placement();
  return Divide(p.rect.size(), p.scale);
}

void RectTransform::MoveOnScreen(Vec2 pixels) {
  // anchoredPosition is in the parent's units: 30 pixels under a parent scale of 2 add 15.
  anchoredPosition += Divide(pixels, ParentPlacement().scale);
}

}  // namespace engine
