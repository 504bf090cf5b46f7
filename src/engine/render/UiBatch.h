#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

/// The triangles of one frame's UI, in drawing order, grouped into runs that share a texture and a
/// clip rectangle. Plain CPU data (positions in screen pixels from the bottom-left), so the shapes of
/// fills are the same headless; the GL side uploads and draws it. Storage is kept between frames.
class UiBatch {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };
  struct Run {
    /// The renderer's texture name; 0 is never used for a run.
    std::uint32_t texture;
    int first;
    int count;
    /// Draw only inside `clip` (screen pixels) when set.
    bool clipped;
    Rect clip;
  };

  void Clear();
  /// Following shapes are drawn only inside `clip` (or anywhere when `clipped` is false).
  void SetClip(bool clipped, Rect clip);

  /// A textured rectangle; `uv` is the part of the texture it shows (min and max corners).
  void AddQuad(std::uint32_t texture, Rect rect, Vec2 uvMin, Vec2 uvMax, Vec4 color);
  /// An Image's shape: `amount` (0 to 1) of the rectangle, cut the way `method` fills, the texture's
  /// coordinates following the cut so that the picture stays in place.
  void AddFill(std::uint32_t texture, Rect rect, Vec4 color, Image::FillMethod method, float amount);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Run>& runs() const { return runs_; }

 private:
  void Triangle(std::uint32_t texture, Rect rect, Vec2 a, Vec2 b, Vec2 c, Vec4 color);
  void Begin(std::uint32_t texture, int vertexCount);

  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  bool clipped_ = false;
  Rect clip_{};
};

}  // namespace engine
