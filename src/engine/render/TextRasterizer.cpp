#include "engine/render/TextRasterizer.h"

#include <SDL_ttf.h>
#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
// SDL_ttf sizes are points at 72 dpi, i.e. pixels; the font is opened once and resized per text.
constexpr int kOpeningSize = 16;

TTF_Font* Open(const char* pattern) {
  const std::string file = TextRasterizer::FindFontFile(pattern);
  if (file.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), kOpeningSize);
  if (!font) Log::Write(std::string("Text: cannot open ") + file + ": " + TTF_GetError());
  return font;
}

int WrapAlignment(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_LEFT;
  }
}
}  // namespace

#if defined(__EMSCRIPTEN__)
// The browser has no fonts to ask for: the page's data package carries DejaVu Sans at these paths
// (tools/build-web packs them).
std::string TextRasterizer::FindFontFile(const char* pattern) {
  return std::string_view(pattern).ends_with(":bold") ? "/fonts/DejaVuSans-Bold.ttf"
                                                      : "/fonts/DejaVuSans.ttf";
}

void TextRasterizer::ReleaseFontLookup() {}
#else
std::string TextRasterizer::FindFontFile(const char* pattern) {
  if (!FcInit()) return {};
  FcConfig* config = nullptr;  // the current configuration
  std::string file;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (wanted) {
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file = reinterpret_cast<const char*>(path);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
  }
  return file;
}

void TextRasterizer::ReleaseFontLookup() {
  // Nothing else here asks fontconfig; its caches would otherwise live (and show as leaks) to the end.
  FcFini();
}
#endif

TextRasterizer::TextRasterizer() {
  if (TTF_Init() != 0) {
    Log::Write(std::string("Text: SDL_ttf does not start: ") + TTF_GetError() + "; texts are not drawn");
    return;
  }
  initialised_ = true;
  // fontconfig always answers with some font; DejaVu (fonts-dejavu-core) is what the look is made for.
  regular_ = Open("DejaVu Sans");
  bold_ = Open("DejaVu Sans:bold");
  ReleaseFontLookup();
  if (!regular_) Log::Write("Text: no font found; texts are not drawn");
}

TextRasterizer::~TextRasterizer() {
  if (bold_) TTF_CloseFont(bold_);
  if (regular_) TTF_CloseFont(regular_);
  if (initialised_) TTF_Quit();
}

bool TextRasterizer::Render(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                            TextAnchor alignment, Bitmap& out) {
  TTF_Font* font = bold && bold_ ? bold_ : regular_;
  if (!font || text.empty() || pixelSize <= 0) return false;
  TTF_SetFontSize(font, std::min(pixelSize, 512));
  TTF_SetFontWrappedAlign(font, WrapAlignment(alignment));
  scratch_.assign(text);
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, scratch_.c_str(), white,
                                                        static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!surface) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height);
  SDL_LockSurface(rgba);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < out.height; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::size_t>(y) * rgba->pitch);
    std::uint32_t* dest = out.rgba.data() + static_cast<std::size_t>(out.height - 1 - y) * out.width;
    // Keep only the coverage: the colour comes from the Text when it is drawn.
    for (int x = 0; x < out.width; ++x)
      dest[x] = (row[x] & 0xFF000000u) | 0x00FFFFFFu;
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace engine
