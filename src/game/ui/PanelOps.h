#pragma once
// What the interface's components do to the scene's widgets, skipping the ones the scene left out.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game::panel {

inline void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

inline bool Shown(const engine::Handle<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

inline void Write(const engine::Handle<engine::Text>& text, std::string_view value) {
  if (engine::Text* t = text.get()) t->text.assign(value);
}

/// A number in plain decimal (no leading zeros, no separators).
inline void Write(const engine::Handle<engine::Text>& text, int value) {
  char digits[16];
  const int n = std::snprintf(digits, sizeof digits, "%d", value);
  Write(text, std::string_view(digits, static_cast<std::size_t>(n > 0 ? n : 0)));
}

}  // namespace game::panel
