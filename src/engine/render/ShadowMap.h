#pragma once
#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

/// The sun's depth map: a square depth texture rendered from the light over the stretch in front of
/// the camera, compared in the lit shader (one tap for hard shadows, 3x3 for soft ones).
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Makes the texture `resolution` texels square (recreated when the size changes). False when
  /// the driver refuses the framebuffer (shadows are then skipped, logged once).
  bool Prepare(int resolution);

  /// Aims the light's view at a sphere of `radius` metres around `focus`. Snapped to whole texels
  /// so that shadows do not shimmer as the camera moves.
  void Aim(Vec3 focus, float radius, Vec3 lightDirection);
  const Mat4& worldToClip() const { return worldToClip_; }
  /// Clip space to texture space ([0, 1] in x, y and depth).
  Mat4 worldToTexture() const;

  /// Binds the framebuffer for the depth pass and clears it.
  void BeginPass();
  GLuint texture() const { return texture_; }
  int resolution() const { return resolution_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  int resolution_ = 0;
  bool failed_ = false;
  Mat4 worldToClip_{1};
};

}  // namespace engine
