#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Camera;
class MeshRenderer;

/// What one camera sees this frame: the live renderers inside its view and cull distances, opaque
/// ones near to far, transparent ones far to near. Plain CPU work, so it
/// is the same headless; the GL renderer draws from it. Storage is kept between frames.
class RenderList {
 public:
  struct Item {
    const MeshRenderer* renderer;
    Mat4 model;
    Bounds worldBounds;
    /// Distance from the camera along its view axis, in metres.
    float depth;
  };

  /// Fills the lists for `camera` on a view `aspect` wide (width / height).
  void Build(const Camera& camera, float aspect);
  /// Fills `shadowCasters` with the live shadow-casting renderers inside `lightWorldToClip`.
  void BuildShadowCasters(const Mat4& lightWorldToClip);

  const std::vector<Item>& opaque() const { return opaque_; }
  const std::vector<Item>& transparent() const { return transparent_; }
  const std::vector<Item>& shadowCasters() const { return shadowCasters_; }
  /// Bounds of everything drawn (opaque and transparent) in world space.
  const Bounds& visibleBounds() const { return visibleBounds_; }

 private:
  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
  std::vector<Item> shadowCasters_;
  Bounds visibleBounds_;
};

}  // namespace engine
