#pragma once
#include "engine/core/Handle.h"
#include "engine/core/HandleList.h"
#include "engine/core/Math.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class GridLayoutGroup;
class ScrollRect;
class Slider;

/// Lays out grids and turns the first pointer into clicks, slider moves and scroll drags. One per
/// runtime, reachable through Current() while it lives.
///
/// A press hits the topmost raycast target under it (higher canvas sortingOrder first, then the later
/// in hierarchy order: children over parents, later siblings over earlier ones). From there the nearest
/// enabled Button takes the click and the nearest enabled Slider or ScrollRect the drag.
class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem& Current();
  /// The live UI system, or null when no runtime runs (a renderer may outlive or precede one).
  static UiSystem* Active();

  /// Pixels a pressed pointer must move before it drags a scroll view.
  static constexpr float kDragThreshold = 10;

  /// Once per frame, after Input's frame has begun and before Update: UpdateLayout(), then this
  /// frame's press, drag and release (clicks call onClick here), then the keys that tap buttons.
  void ProcessPointer();
  /// Applies every active grid layout now (the renderer calls it again before drawing).
  void UpdateLayout();

  /// The pointer is pressed, held or released this frame over a raycast target; game gestures may
  /// use it to leave touches on the interface alone.
  bool pointerOverUi() const { return pointerOverUi_; }
  /// The topmost raycast target at a point in pixels from the bottom-left, or null.
  Graphic* Raycast(Vec2 screenPoint) const;

  /// Active and enabled canvases, in the order they became so (the renderer sorts by sortingOrder).
  const HandleList<Canvas>& canvases() const { return canvases_; }

  // Used by the widgets.
  void Add(Graphic& graphic);
  void Remove(const Graphic& graphic);
  void Add(Button& button);
  void Remove(const Button& button);
  void Add(Canvas& canvas);
  void Remove(const Canvas& canvas);
  void Add(GridLayoutGroup& grid);
  void Remove(const GridLayoutGroup& grid);

 private:
  void Press(Graphic* hit, Vec2 position);
  void Drag(Vec2 position);
  void Release(Graphic* hit);
  /// Clicks, for each key pressed this frame, the topmost button that the key taps.
  void ProcessKeys();
  /// A tap on the button's centre would reach it.
  bool Tappable(const Button& button) const;

  HandleList<Graphic> graphics_;
  HandleList<Button> buttons_;
  HandleList<Canvas> canvases_;
  HandleList<GridLayoutGroup> grids_;
  Handle<Button> pressedButton_;
  Handle<Slider> dragSlider_;
  Handle<ScrollRect> dragScroll_;
  Vec2 pressPosition_{0.0f};
  Vec2 dragOrigin_{0.0f};
  bool pressing_ = false;
  bool dragging_ = false;
  bool pointerOverUi_ = false;
};

}  // namespace engine
