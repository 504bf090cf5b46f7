/*
 * Collects UI rectangles and partial fills into one triangle list, cut into runs that share a
 * texture and clip. SetClip applies to the shapes added after it. Shapes go through Begin before
 * their vertices are appended, because a new run starts at the current end of the list. Only the
 * last run can grow, so the order of calls is kept.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

/// Where a ray from the centre at `angle` (radians, clockwise from straight up) leaves the unit
/// square [0, 1]², as a fraction of the rectangle.
Vec2 OnSquare(float angle) {
  const Vec2 d(std::sin(angle), std::cos(angle));
  // Dividing by the larger component puts the point on the nearest edge: straight up gives (0.5,
  // 1), an eighth of a turn gives the corner (1, 1).
  const float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
  return Vec2(0.5f) + d * reach;
}
}  // namespace

void UiBatch::Clear() {
  vertices_.clear();
  runs_.clear();
  clipped_ = false;
}

void UiBatch::SetClip(bool clipped, Rect clip) {
  clipped_ = clipped;
  clip_ = clip;
}

void UiBatch::Begin(std::uint32_t texture, int vertexCount) {
  Run* last = runs_.empty() ? nullptr : &runs_.back();
  // The stored rectangles matter only when clipping is on; unclipped runs merge whatever they
  // hold.
  const bool sameClip = last && last->clipped == clipped_ &&
                        (!clipped_ || (last->clip.x == clip_.x && last->clip.y == clip_.y &&
                                       last->clip.width == clip_.width && last->clip.height == clip_.height));
  if (last && last->texture == texture && sameClip) {
    last->count += vertexCount;
    return;
  }
  runs_.push_back({texture, static_cast<int>(vertices_.size()), vertexCount, clipped_, clip_});
}

void UiBatch::AddQuad(std::uint32_t texture, Rect r, Vec2 uvMin, Vec2 uvMax, Vec4 color) {
  // Leaving before Begin keeps the run's count equal to the vertices really added.
  if (r.width <= 0 || r.height <= 0) return;
  Begin(texture, 6);
  const Vertex a{{r.x, r.y}, uvMin, color};
  const Vertex b{{r.x + r.width, r.y}, {uvMax.x, uvMin.y}, color};
  const Vertex c{{r.x + r.width, r.y + r.height}, uvMax, color};
  const Vertex d{{r.x, r.y + r.height}, {uvMin.x, uvMax.y}, color};
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiBatch::Triangle(std::uint32_t texture, Rect r, Vec2 a, Vec2 b, Vec2 c, Vec4 color) {
  Begin(texture, 3);
  // Each corner is a fraction of the rectangle and doubles as its texture coordinate.
  for (Vec2 f : {a, b, c})
    vertices_.push_back({r.min() + f * r.size(), f, color});
}

void UiBatch::AddFill(std::uint32_t texture, Rect r, Vec4 color, Image::FillMethod method, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
  switch (method) {
    case Image::FillMethod::Horizontal:
      // The texture range shrinks with the width, so the image is cut off rather than squeezed.
      return AddQuad(texture, {r.x, r.y, r.width * amount, r.height}, {0, 0}, {amount, 1}, color);
    case Image::FillMethod::Vertical:
      return AddQuad(texture, {r.x, r.y, r.width, r.height * amount}, {0, 0}, {1, amount}, color);
    case Image::FillMethod::Radial360:
      break;
  }
  if (amount >= 1) return AddQuad(texture, r, {0, 0}, {1, 1}, color);
  // Clockwise from the top in eighths of a turn: within one eighth the square's edge is straight,
  // so one triangle from the centre covers it exactly.
  const float end = amount * 2 * kPi;
  const Vec2 centre(0.5f);
  for (int eighth = 0; eighth < 8; ++eighth) {
    const float from = static_cast<float>(eighth) * kPi / 4;
    // An amount of 0.3 ends at 108 degrees: two full eighths, then a sliver from 90 to 108, and
    // the loop stops at 135.
    if (from >= end) break;
    const float to = std::min(end, from + kPi / 4);
    Triangle(texture, r, centre, OnSquare(from), OnSquare(to), color);
  }
}

}  // namespace engine
