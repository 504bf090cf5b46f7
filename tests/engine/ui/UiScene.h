#pragma once
// Building blocks for UI test scenes. Positions are of the rectangle's centre, in canvas units from
// the canvas's bottom-left (pixels on an unscaled canvas).
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

inline Canvas& AddCanvas(Scene& s, const std::string& name, int sortingOrder = 0) {
  Canvas& canvas = s.CreateObject(name).AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

inline RectTransform& AddRect(Scene& s, const std::string& name, Transform& parent, Vec2 center, Vec2 size) {
  RectTransform& rt = s.CreateObject(name, &parent).AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = Vec2(0.0f);
  rt.anchoredPosition = center;
  rt.sizeDelta = size;
  return rt;
}

inline Image& AddImage(Scene& s, const std::string& name, Transform& parent, Vec2 center, Vec2 size) {
  return AddRect(s, name, parent, center, size).gameObject().AddComponent<Image>();
}

/// A button drawn by an image of its own size.
inline Button& AddButton(Scene& s, const std::string& name, Transform& parent, Vec2 center, Vec2 size) {
  Image& image = AddImage(s, name, parent, center, size);
  return image.gameObject().AddComponent<Button>();
}

}  // namespace engine::uitest
