#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GlShader.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Canvas;
class Image;
class Text;
class Transform;
struct Sprite;

/// Draws the live canvases over the 3D view: canvases by sortingOrder, and inside each the hierarchy
/// order (parents before children, earlier siblings first). Images draw their sprite (or flat colour)
/// with their fill; sliders and buttons are drawn through the images and texts they are made of.
/// Texts are rasterised at their on-screen pixel size, so they stay crisp at any window size, and kept
/// per text component until its string, size or width changes. Needs a current GL context.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Over whatever the framebuffer holds, `width` x `height` pixels.
  void Render(int width, int height);

  struct Stats {
    int drawCalls = 0;
    int texts = 0;
    /// Texts rasterised and uploaded this frame (0 while nothing changes).
    int textUploads = 0;
  };
  const Stats& stats() const { return stats_; }
  const UiBatch& batch() const { return batch_; }

 private:
  struct TextEntry {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;
  };
  struct SpriteEntry {
    std::weak_ptr<const Sprite> sprite;
    GLuint texture = 0;
  };

  void Walk(const Transform& node, bool clipped, Rect clip);
  void AddImage(const Image& image);
  void AddText(const Text& text);
  GLuint SpriteTexture(const std::shared_ptr<const Sprite>& sprite);
  const TextEntry* TextTexture(const Text& text, int pixelSize, int wrapWidth);
  void Sweep();
  void Draw(int width, int height);

  GlShader shader_;
  GLint screenUniform_ = -1;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  std::size_t vboBytes_ = 0;
  GLuint white_ = 0;
  UiBatch batch_;
  TextRasterizer rasterizer_;
  TextRasterizer::Bitmap bitmap_;
  std::unordered_map<std::uint64_t, TextEntry> texts_;
  std::unordered_map<const Sprite*, SpriteEntry> sprites_;
  struct Root {
    const Canvas* canvas;
    int order;
    std::size_t index;
  };
  std::vector<Root> roots_;
  std::uint64_t frame_ = 0;
  Stats stats_;
};

}  // namespace engine
