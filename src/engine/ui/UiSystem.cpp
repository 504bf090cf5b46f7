/*
 * Turns the pointer and key state of a frame into clicks, slider moves and scroll drags on
 * registered widgets. ProcessPointer lays out the grids first, so that the raycast sees current
 * rectangles, then runs press, drag and release, and finally the keys. A press remembers its
 * button and at most one drag target, and these stay in force until the release, wherever the
 * pointer goes. Keys share the raycast with the pointer, so a button covered at its centre cannot
 * be tapped by key.
 */
#include "engine/ui/UiSystem.h"

#include <array>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {
UiSystem* current = nullptr;

int Depth(const Transform* t) {
  int depth = 0;
  for (; t->parent(); t = t->parent())
    ++depth;
  return depth;
}

/// Whether `a` is drawn after `b`: a descendant after its ancestor, a later sibling's subtree after an
/// earlier one's.
bool DrawnAfter(const Transform& a, const Transform& b) {
  const Transform* x = &a;
  const Transform* y = &b;
  int dx = Depth(x);
  int dy = Depth(y);
  // Lift the deeper transform to the other's depth; meeting the other on the way means it is an
  // ancestor, and ancestors are drawn first.
  for (; dx > dy; --dx) {
    x = x->parent();
    if (x == &b) return true;
  }
  for (; dy > dx; --dy) {
    y = y->parent();
    if (y == &a) return false;
  }
  if (x == y) return false;
  // Climb in step until both are siblings. Under different roots this stops with both parents
  // null, and the sibling indices of the roots decide.
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  return x->GetSiblingIndex() > y->GetSiblingIndex();
}

/// A graphic inside a scroll view is hit only within the view.
bool Clipped(const Graphic& graphic, Vec2 point) {
  for (const Transform* t = &graphic.transform(); t; t = t->parent()) {
    const ScrollRect* scroll = t->gameObject().GetComponent<ScrollRect>();
    if (scroll && scroll->isActiveAndEnabled() && !scroll->viewRect().Contains(point)) return true;
  }
  return false;
}

// Climbs from the hit graphic, so a label inside a button finds the button. Disabled components
// are passed over, but a button that is merely not interactable is still returned and so hides one
// further out.
template <class T>
T* Nearest(const Graphic* hit) {
  if (!hit) return nullptr;
  for (const Transform* t = &hit->transform(); t; t = t->parent()) {
    T* c = t->gameObject().GetComponent<T>();
    if (c && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}
}  // namespace

UiSystem::UiSystem() {
  Check(!current, "a second UiSystem while one lives: one runtime at a time");
  current = this;
}

UiSystem::~UiSystem() {
  current = nullptr;
}

UiSystem& UiSystem::Current() {
  Check(current, "UiSystem::Current() with no runtime running");
  return *current;
}

UiSystem* UiSystem::Active() {
  return current;
}

void UiSystem::Add(Graphic& graphic) {
  graphics_.Add(graphic);
}
void UiSystem::Remove(const Graphic& graphic) {
  graphics_.Remove(graphic);
}
void UiSystem::Add(Button& button) {
  buttons_.Add(button);
}
void UiSystem::Remove(const Button& button) {
  buttons_.Remove(button);
}
void UiSystem::Add(Canvas& canvas) {
  canvases_.Add(canvas);
}
void UiSystem::Remove(const Canvas& canvas) {
  canvases_.Remove(canvas);
}
void UiSystem::Add(GridLayoutGroup& grid) {
  grids_.Add(grid);
}
void UiSystem::Remove(const GridLayoutGroup& grid) {
  grids_.Remove(grid);
}

void UiSystem::UpdateLayout() {
  for (std::size_t i = 0; i < grids_.size(); ++i) {
    if (GridLayoutGroup* grid = grids_[i]) grid->Apply();
  }
}

Graphic* UiSystem::Raycast(Vec2 point) const {
  Graphic* best = nullptr;
  int bestOrder = 0;
  for (std::size_t i = 0; i < graphics_.size(); ++i) {
    Graphic* g = graphics_[i];
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    const ScreenPlacement p = RectTransform::Place(g->gameObject());
    if (!p.visible || !p.rect.Contains(point)) continue;
    const bool above = !best || p.sortingOrder > bestOrder ||
                       (p.sortingOrder == bestOrder && DrawnAfter(g->transform(), best->transform()));
    // A clipped graphic leaves the best so far untouched, so whatever lies under it can still be
    // hit. The walk up the ancestors is made only for a graphic that would win.
    if (!above || Clipped(*g, point)) continue;
    best = g;
    bestOrder = p.sortingOrder;
  }
  return best;
}

void UiSystem::ProcessPointer() {
  UpdateLayout();
  const bool down = Input::GetMouseButtonDown(0);
  const bool up = Input::GetMouseButtonUp(0);
  const bool held = Input::GetMouseButton(0);
  pointerOverUi_ = false;
  // pressing_ keeps this running when the button is no longer held but no release was reported;
  // the press then ends with a null hit and clicks nothing.
  if (down || up || held || pressing_) {
    const Vec2 position = Input::mousePosition();
    Graphic* hit = Raycast(position);
    pointerOverUi_ = hit != nullptr;
    if (down) Press(hit, position);
    // Runs in the press frame too, so a slider jumps to the pointer at once, and in the release
    // frame, so a last long move still counts as a drag and cancels the click.
    if (pressing_ && (held || up)) Drag(position);
    if (pressing_ && !held) Release(up ? hit : nullptr);
  }
  ProcessKeys();
  graphics_.Compact();
  buttons_.Compact();
  canvases_.Compact();
  grids_.Compact();
}

void UiSystem::Press(Graphic* hit, Vec2 position) {
  pressing_ = true;
  dragging_ = false;
  pressPosition_ = position;
  pressedButton_ = Nearest<Button>(hit);
  dragSlider_ = nullptr;
  dragScroll_ = nullptr;
  if (!hit) return;
  for (const Transform* t = &hit->transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    Slider* slider = go.GetComponent<Slider>();
    if (slider && slider->isActiveAndEnabled()) {
      if (slider->interactable) {
        dragSlider_ = slider;
        // A slider has no threshold: dragging from the start also keeps the release from clicking
        // a button.
        dragging_ = true;
      }
      // Even a slider that is not interactable ends the search, so a scroll view around it does
      // not move.
      return;
    }
    ScrollRect* scroll = go.GetComponent<ScrollRect>();
    if (scroll && scroll->isActiveAndEnabled()) {
      dragScroll_ = scroll;
      return;
    }
  }
}

void UiSystem::Drag(Vec2 position) {
  if (Slider* slider = dragSlider_.get()) {
    if (slider->interactable && slider->isActiveAndEnabled()) slider->SetValueFromPointer(position);
    return;
  }
  ScrollRect* scroll = dragScroll_.get();
  if (!scroll || !scroll->isActiveAndEnabled()) return;
  if (!dragging_ && glm::length(position - pressPosition_) >= kDragThreshold) {
    dragging_ = true;
    // Measured from here, not from the press, so the content does not jump by the threshold:
    // pressed at y 100 and dragging from 112, a pointer at 120 moves it by 8.
    dragOrigin_ = position;
    pressedButton_ = nullptr;
    scroll->BeginDrag();
  }
  if (dragging_) scroll->Drag(position - dragOrigin_);
}

void UiSystem::Release(Graphic* hit) {
  Button* pressed = pressedButton_.get();
  const bool click = pressed && !dragging_ && pressed == Nearest<Button>(hit) && pressed->interactable;
  // The press is cleared before onClick runs, so listeners find no gesture in progress.
  pressing_ = dragging_ = false;
  pressedButton_ = nullptr;
  dragSlider_ = nullptr;
  dragScroll_ = nullptr;
  if (click) pressed->onClick.Invoke();
}

bool UiSystem::Tappable(const Button& button) const {
  if (!button.isActiveAndEnabled() || !button.interactable) return false;
  const ScreenPlacement p = RectTransform::Place(button.gameObject());
  if (!p.visible || p.rect.width <= 0 || p.rect.height <= 0) return false;
  return Nearest<Button>(Raycast(p.rect.center())) == &button;
}

void UiSystem::ProcessKeys() {
  // Buttons are chosen for all keys before any is clicked, so listeners cannot disturb the walk
  // over buttons_. Handles are kept because one click may destroy a button chosen for a later key.
  std::array<Handle<Button>, static_cast<std::size_t>(Key::Count)> tapped{};
  std::array<int, static_cast<std::size_t>(Key::Count)> order{};
  bool any = false;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    Button* b = buttons_[i];
    if (!b) continue;
    for (const Key key : b->keys) {
      const auto k = static_cast<std::size_t>(key);
      if (k >= tapped.size() || !Input::GetKeyDown(key) || !Tappable(*b)) continue;
      const int sorting = RectTransform::Place(b->gameObject()).sortingOrder;
      const Button* best = tapped[k].get();
      // Same ranking as Raycast: a higher sortingOrder wins, and on a tie the button drawn later.
      if (best &&
          (sorting < order[k] || (sorting == order[k] && !DrawnAfter(b->transform(), best->transform()))))
        continue;
      tapped[k] = b;
      order[k] = sorting;
      any = true;
    }
  }
  if (!any) return;
  // Each key taps in turn (two keys on one button tap it once); a tap may hide or destroy what
  // another key would have tapped.
  for (std::size_t k = 0; k < tapped.size(); ++k) {
    Button* b = tapped[k].get();
    bool again = false;
    for (std::size_t j = 0; j < k && !again; ++j)
      again = tapped[j].get() == b;
    // Tappable is asked again because an earlier tap may have covered or disabled this button.
    if (b && !again && Tappable(*b)) b->onClick.Invoke();
  }
}

}  // namespace engine
