#include "game/scenes/UiBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::ui {

engine::Canvas& PortraitCanvas(engine::Scene& scene, const char* name) {
  engine::Canvas& canvas = scene.CreateObject(name).AddComponent<engine::Canvas>();
  canvas.referenceResolution = {540, 960};
  canvas.matchWidthOrHeight = 1;
  return canvas;
}

engine::RectTransform& UiNode(engine::Scene& scene, const char* name, engine::Transform& parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& go = scene.CreateObject(name, &parent);
  engine::RectTransform& rt = go.AddComponent<engine::RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

void Fill(engine::RectTransform& rt, engine::Vec2 inset) {
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = -2.0f * inset;
}

engine::Image& Picture(engine::RectTransform& rt, engine::Vec4 color,
                       std::shared_ptr<const engine::Sprite> sprite) {
  engine::Image& image = rt.gameObject().AddComponent<engine::Image>();
  image.color = color;
  image.sprite = std::move(sprite);
  return image;
}

engine::Text& Label(engine::Scene& scene, engine::RectTransform& parent, const char* text, int size,
                    engine::TextAnchor alignment, engine::Vec2 inset) {
  engine::RectTransform& rt = UiNode(scene, "Text", parent.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
  Fill(rt, inset);
  engine::Text& label = rt.gameObject().AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.bold = true;
  label.alignment = alignment;
  label.color = {1, 1, 1, 1};
  label.raycastTarget = false;
  return label;
}

}  // namespace game::ui
