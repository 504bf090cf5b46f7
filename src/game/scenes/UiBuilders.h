#pragma once
#include <initializer_list>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Scene;
class Slider;
struct Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game::ui {

// The shapes every scene's panels are built from, laid out in the units of a 540x960 portrait
// screen (a canvas scaled by the screen's height, so a landscape screen is wider, never shorter).
// A panel reads in a few lines:
//
//   engine::RectTransform& card = Card(scene, "card", Panel(scene, "panelpause", canvas, kShade), ...);
//   Caption(scene, "title", card, "Paused", 44, {0.5f, 1}, {0, -40}, {400, 60});
//   OnClick(PillButton(scene, "Resume", card, "Resume", {0.5f, 0}, {0, 150}, {300, 84}, kGo, kTapKeys),
//           pauser, &inthepanelpause::Resume);
//
// Only panels with a shade, buttons and bars take taps; cards, captions and pictures let them
// through to what lies below.

/// The interface's colours.
namespace skin {
inline constexpr engine::Vec4 kShade{0.02f, 0.03f, 0.08f, 0.62f};
inline constexpr engine::Vec4 kCard{0.10f, 0.13f, 0.24f, 0.96f};
inline constexpr engine::Vec4 kCardHeader{0.17f, 0.22f, 0.40f, 1};
inline constexpr engine::Vec4 kPill{0.05f, 0.07f, 0.12f, 0.72f};
inline constexpr engine::Vec4 kGo{0.16f, 0.66f, 0.30f, 1};
inline constexpr engine::Vec4 kCalm{0.20f, 0.45f, 0.85f, 1};
inline constexpr engine::Vec4 kQuiet{0.36f, 0.38f, 0.46f, 1};
inline constexpr engine::Vec4 kWarm{0.95f, 0.55f, 0.10f, 1};
inline constexpr engine::Vec4 kText{1, 1, 1, 1};
inline constexpr engine::Vec4 kDimText{0.78f, 0.82f, 0.92f, 1};
inline constexpr engine::Vec4 kGoldText{1.0f, 0.84f, 0.25f, 1};
}  // namespace skin

/// The keys that tap a panel's main button on a desktop.
inline const std::initializer_list<engine::Key> kTapKeys = {engine::Key::Return, engine::Key::Space};

/// A canvas at the root, scaled by the screen's height from a 540x960 reference.
engine::Canvas& PortraitCanvas(engine::Scene& scene, const char* name = "Canvas");

/// A UI node under `parent`: anchored and pivoted at `anchor` (0..1 of the parent), `position` units
/// from there, `size` units big.
engine::RectTransform& UiNode(engine::Scene& scene, const char* name, engine::Transform& parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

/// Stretches a node over its parent, less `inset` units on each side.
void Fill(engine::RectTransform& rt, engine::Vec2 inset = engine::Vec2(0));

/// An image of `color` (tinting `sprite`, if any) on the node.
engine::Image& Picture(engine::RectTransform& rt, engine::Vec4 color,
                       std::shared_ptr<const engine::Sprite> sprite = nullptr);

/// White bold text filling `parent` less `inset`; it never takes taps.
engine::Text& Label(engine::Scene& scene, engine::RectTransform& parent, const char* text, int size,
                    engine::TextAnchor alignment, engine::Vec2 inset = engine::Vec2(0));

/// A layer over the whole screen under `parent`. With a shade (alpha above 0) it dims what lies
/// below and takes every tap that no widget of its own takes; without, taps pass through it.
engine::RectTransform& Panel(engine::Scene& scene, const char* name, engine::Transform& parent,
                             engine::Vec4 shade = engine::Vec4(0));

/// A box of `color` with a thin lighter band along its top.
engine::RectTransform& Card(engine::Scene& scene, const char* name, engine::RectTransform& parent,
                            engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                            engine::Vec4 color = skin::kCard);

/// A named text in a rectangle of its own.
engine::Text& Caption(engine::Scene& scene, const char* name, engine::RectTransform& parent, const char* text,
                      int size, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                      engine::Vec4 color = skin::kText);

/// A pill of `color` with `label` on it; `keys` tap it on a desktop.
engine::Button& PillButton(engine::Scene& scene, const char* name, engine::RectTransform& parent,
                           const char* label, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                           engine::Vec4 color, std::initializer_list<engine::Key> keys = {},
                           int fontSize = 34);

/// A dark pill with a round icon of `iconColor` (marked with `mark`) at its left and a number to its
/// right; returns the number's text, named `name`.
engine::Text& Counter(engine::Scene& scene, const char* name, engine::RectTransform& parent,
                      engine::Vec4 iconColor, const char* mark, engine::Vec2 anchor, engine::Vec2 position,
                      engine::Vec2 size, const char* initial = "0");

/// A timer bar: a dark pill named `frameName` with a round icon of `color` (marked with `mark`) and a
/// bar whose `color` part shrinks from the right as the value rises to the maximum; returns the
/// bar's slider (not draggable), named `name`.
engine::Slider& Bar(engine::Scene& scene, const char* frameName, const char* name,
                    engine::RectTransform& parent, engine::Vec4 color, const char* mark, engine::Vec2 anchor,
                    engine::Vec2 position, engine::Vec2 size);

/// Calls `operation` of `target` on each click, as long as `target` lives.
template <class T>
engine::Button& OnClick(engine::Button& button, T& target, void (T::*operation)()) {
  const engine::Handle<T> handle(target);
  button.onClick.AddListener([handle, operation] {
    if (T* t = handle.get()) (t->*operation)();
  });
  return button;
}

}  // namespace game::ui
