#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class MeshRenderer;

/// What one camera sees this frame: the live renderers inside its view and cull distances, each with
/// the mesh or far version its distance calls for, opaque ones near to far, transparent ones far to
/// near. Opaque renderers that share mesh, material and shadow reception are gathered into runs, each drawn
/// in one call: a run comes where its nearest member would, and runs near to far. Plain CPU work, so it is
/// the same headless; the GL renderer draws from it. Storage is kept between frames.
class RenderList {
 public:
  struct Item {
    const MeshRenderer* renderer;
    /// The renderer's mesh, or its far version at this distance.
    const MeshRef* mesh;
    Mat4 model;
    Bounds worldBounds;
    /// Distance from the camera along its view axis, in metres.
    float depth;
    /// The renderer receives shadows and lies where the shadow map reaches.
    bool receivesShadows;
  };

  /// Consecutive items of a list drawn together: `count` items from `first`.
  struct Run {
    int first;
    int count;
  };

  /// Fills the lists for `camera` on a view `aspect` wide (width / height). `shadowWorldToClip` is
  /// the shadow map's view volume (null: no shadows this frame); what lies outside it is drawn
  /// without the shadow test, which would find nothing there.
  void Build(const Camera& camera, float aspect, const Mat4* shadowWorldToClip = nullptr);
  /// Fills `shadowCasters` with the live shadow-casting renderers inside `lightWorldToClip`, in
  /// runs of one mesh.
  void BuildShadowCasters(const Mat4& lightWorldToClip);

  const std::vector<Item>& opaque() const { return opaque_; }
  const std::vector<Run>& opaqueRuns() const { return opaqueRuns_; }
  const std::vector<Item>& transparent() const { return transparent_; }
  const std::vector<Item>& shadowCasters() const { return shadowCasters_; }
  const std::vector<Run>& shadowCasterRuns() const { return shadowCasterRuns_; }
  /// Bounds of everything drawn (opaque and transparent) in world space.
  const Bounds& visibleBounds() const { return visibleBounds_; }

 private:
  std::vector<Item> opaque_;
  std::vector<Run> opaqueRuns_;
  std::vector<Item> transparent_;
  std::vector<Item> shadowCasters_;
  std::vector<Run> shadowCasterRuns_;
  std::vector<Item> scratch_;
  Bounds visibleBounds_;
};

}  // namespace engine
