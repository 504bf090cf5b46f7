#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// A line or block of UTF-8 text in its rectangle. The renderer picks the font.
class Text final : public Graphic {
 public:
  Text() { color = {0.2f, 0.2f, 0.2f, 1.0f}; }

  std::string text;
  /// Pixels at canvas scale 1.
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
};

}  // namespace engine
