#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextAnchor.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Turns UTF-8 text into coverage pixels with the system's DejaVu Sans (found through fontconfig,
/// regular and bold), at an exact pixel size so that the result is drawn one texel per pixel.
class TextRasterizer {
 public:
  struct Bitmap {
    int width = 0;
    int height = 0;
    /// White with the glyphs' coverage as alpha (0xAABBGGRR words), bottom row first as GL samples.
    std::vector<std::uint32_t> rgba;
  };

  TextRasterizer();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  /// False when no font could be opened (logged once); nothing is drawn then.
  bool ready() const { return regular_ != nullptr; }

  /// Lays `text` out at `pixelSize`, breaking lines at '\n' and before words that would pass
  /// `wrapWidth` pixels (0: only at '\n'), lines aligned as `alignment` says. False for empty text.
  bool Render(std::string_view text, int pixelSize, bool bold, int wrapWidth, TextAnchor alignment,
              Bitmap& out);

  /// The font file fontconfig picks for a pattern such as "DejaVu Sans:bold"; empty when none. In
  /// the browser, the bundled DejaVu Sans file (bold when the pattern ends in ":bold").
  static std::string FindFontFile(const char* pattern);

 private:
  /// Frees what FindFontFile keeps between calls, once the fonts are open.
  static void ReleaseFontLookup();

  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  bool initialised_ = false;
  std::string scratch_;
};

}  // namespace engine
