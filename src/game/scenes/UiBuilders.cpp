/*
 * Builds the interface's widgets out of a few small steps: UiNode makes a placed node, Fill
 * stretches one over its parent, and Picture and Label put an image or a text on it. Panel, Card,
 * PillButton, Counter and Bar combine these, sizing their inner parts from the height they are
 * given, so a widget keeps its proportions at another size. The objects belong to the scene, and
 * the references returned are for the caller to adjust or wire up. Decorative images and texts
 * switch raycastTarget off, so that taps reach what should take them.
 */
#include "game/scenes/UiBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/UiSprites.h"

namespace game::ui {

using engine::Vec2;
using engine::Vec4;

namespace {

/// A round icon at the left of `pill`, its height less a margin, with a dark mark on it.
void Icon(engine::Scene& scene, engine::RectTransform& pill, Vec4 color, const char* mark) {
  // The 12 units are split into 6 above and 6 below, matching the 6 at the left: a pill 48 high
  // gets an icon of 36, with a mark of size 19.
  const float side = pill.sizeDelta.y - 12;
  engine::RectTransform& icon = UiNode(scene, "icon", pill.transform(), {0, 0.5f}, {6, 0}, {side, side});
  Picture(icon, color, UiSprites::Disc()).raycastTarget = false;
  engine::Text& text =
      Label(scene, icon, mark, static_cast<int>(side * 0.55f), engine::TextAnchor::MiddleCenter);
  text.color = {0.08f, 0.08f, 0.12f, 0.9f};
}

}  // namespace

engine::Canvas& PortraitCanvas(engine::Scene& scene, const char* name) {
  engine::Canvas& canvas = scene.CreateObject(name).AddComponent<engine::Canvas>();
  canvas.referenceResolution = {540, 960};
  // 1 scales by height alone: on a 1920x1080 screen a unit is 1.125 pixels, so the canvas is 960
  // units high and about 1707 wide.
  canvas.matchWidthOrHeight = 1;
  return canvas;
}

engine::RectTransform& UiNode(engine::Scene& scene, const char* name, engine::Transform& parent,
                              engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& go = scene.CreateObject(name, &parent);
  engine::RectTransform& rt = go.AddComponent<engine::RectTransform>();
  // With the pivot on the anchor, the node's own matching point is what `position` moves: anchored
  // at {0.5, 1} with position {0, -40}, its top edge lies 40 below the parent's top.
  rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

void Fill(engine::RectTransform& rt, engine::Vec2 inset) {
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  // Once the anchors span the parent, sizeDelta is added to the parent's size: an inset of {10, 0}
  // gives -20, which is 10 off each side. That split is even only with a centred pivot; with no
  // inset the pivot doesn't matter.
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
  // The text gets a child node of its own, so that it can be inset while the parent's image keeps
  // its full size.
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

engine::RectTransform& Panel(engine::Scene& scene, const char* name, engine::Transform& parent, Vec4 shade) {
  engine::RectTransform& rt = UiNode(scene, name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Fill(rt);
  // A shade of alpha 0 would be invisible and still take the taps: such a panel has none.
  if (shade.w > 0) Picture(rt, shade);
  return rt;
}

engine::RectTransform& Card(engine::Scene& scene, const char* name, engine::RectTransform& parent,
                            Vec2 anchor, Vec2 position, Vec2 size, Vec4 color) {
  engine::RectTransform& card = UiNode(scene, name, parent.transform(), anchor, position, size);
  Picture(card, color).raycastTarget = false;
  // Stretched between the parent's top corners, the band adds 0 to the card's width and is 8 high;
  // its pivot at the top makes it hang inside the card rather than stick out above.
  engine::RectTransform& band = UiNode(scene, "band", card.transform(), {0.5f, 1}, {0, 0}, {0, 8});
  band.anchorMin = {0, 1};
  band.anchorMax = {1, 1};
  Picture(band, skin::kCardHeader).raycastTarget = false;
  return card;
}

engine::Text& Caption(engine::Scene& scene, const char* name, engine::RectTransform& parent, const char* text,
                      int size, Vec2 anchor, Vec2 position, Vec2 box, engine::TextAnchor alignment,
                      Vec4 color) {
  engine::RectTransform& rt = UiNode(scene, name, parent.transform(), anchor, position, box);
  engine::Text& caption = rt.gameObject().AddComponent<engine::Text>();
  caption.text = text;
  caption.fontSize = size;
  caption.bold = true;
  caption.alignment = alignment;
  caption.color = color;
  caption.raycastTarget = false;
  return caption;
}

engine::Button& PillButton(engine::Scene& scene, const char* name, engine::RectTransform& parent,
                           const char* label, Vec2 anchor, Vec2 position, Vec2 size, Vec4 color,
                           std::initializer_list<engine::Key> keys, int fontSize) {
  engine::RectTransform& rt = UiNode(scene, name, parent.transform(), anchor, position, size);
  // The pill's image keeps its raycastTarget, unlike those of the cards, because the button is
  // tapped through it; the label on top lets taps pass.
  Picture(rt, color, UiSprites::Pill());
  // The inset keeps the text off the round ends: 25.2 units on each side for a button 84 high.
  Label(scene, rt, label, fontSize, engine::TextAnchor::MiddleCenter, {size.y * 0.3f, 0});
  engine::Button& button = rt.gameObject().AddComponent<engine::Button>();
  // Copied, since the list's own array may be gone once the call returns.
  button.keys.assign(keys.begin(), keys.end());
  return button;
}

engine::Text& Counter(engine::Scene& scene, const char* name, engine::RectTransform& parent, Vec4 iconColor,
                      const char* mark, Vec2 anchor, Vec2 position, Vec2 size, const char* initial) {
  engine::RectTransform& pill = UiNode(scene, "counter", parent.transform(), anchor, position, size);
  Picture(pill, skin::kPill, UiSprites::Pill()).raycastTarget = false;
  Icon(scene, pill, iconColor, mark);
  // The number starts one pill height in, just past the icon, and stops 0.35 of the height short
  // of the right end. In a pill of 200x48 the icon ends at 42, and the number runs from 48 to
  // 183.2.
  const float left = size.y;
  engine::RectTransform& value = UiNode(scene, name, pill.transform(), {0, 0.5f}, {left, 0}, {0, 0});
  value.anchorMin = {0, 0};
  value.anchorMax = {1, 1};
  value.pivot = {0, 0.5f};
  value.sizeDelta = {-left - size.y * 0.35f, 0};
  engine::Text& text = value.gameObject().AddComponent<engine::Text>();
  text.text = initial;
  text.fontSize = static_cast<int>(size.y * 0.52f);
  text.bold = true;
  text.alignment = engine::TextAnchor::MiddleRight;
  text.color = skin::kText;
  text.raycastTarget = false;
  return text;
}

engine::Slider& Bar(engine::Scene& scene, const char* frameName, const char* name,
                    engine::RectTransform& parent, Vec4 color, const char* mark, Vec2 anchor, Vec2 position,
                    Vec2 size) {
  engine::RectTransform& frame = UiNode(scene, frameName, parent.transform(), anchor, position, size);
  Picture(frame, skin::kPill, UiSprites::Pill()).raycastTarget = false;
  Icon(scene, frame, color, mark);
  // The track takes what the icon and the round end leave: a frame of 240x40 gives 44 at the left
  // and 18 at the right, so the track is 178 wide and 13.6 high.
  const float left = size.y + 4;
  const float right = size.y * 0.45f;
  engine::RectTransform& track =
      UiNode(scene, name, frame.transform(), {0, 0.5f}, {left, 0}, {size.x - left - right, size.y * 0.34f});
  Picture(track, color).raycastTarget = false;
  // The slider's fill is the dark, used-up part, drawn over a track that has the bar's colour. It
  // grows from the right, so 0 shows the whole bar in colour, and a quarter of the maximum darkens
  // the right quarter.
  engine::RectTransform& used = UiNode(scene, "Fill", track.transform(), {0, 0}, {0, 0}, {0, 0});
  Fill(used);
  Picture(used, {0.12f, 0.13f, 0.18f, 1}).raycastTarget = false;
  engine::Slider& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.direction = engine::Slider::Direction::RightToLeft;
  slider.fillRect = used;
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace game::ui
