#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Scene;
struct Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game::ui {

/// The shapes every scene's panels are built from, laid out for a 540x960 portrait screen.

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

}  // namespace game::ui
