#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlShader.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/RenderList.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/UiRenderer.h"

namespace engine {

class Camera;
struct Material;

/// Draws the live scene through the main camera into the current GL framebuffer: sky, shadow
/// map, opaque objects, transparent ones back to front, particles, then the UI on top. Needs a current GL 3.3
/// core or ES 3.0 context for its whole life.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// False when a shader failed to build (logged); Render then only clears.
  bool ready() const { return ready_; }

  /// One frame into a `width` x `height` pixel framebuffer (the default one).
  void Render(int width, int height);

  struct Stats {
    int drawCalls = 0;
    /// Triangles submitted to the main view and to the shadow map.
    int triangles = 0;
    int shadowTriangles = 0;
    int shadowCasters = 0;
    int particles = 0;
  };
  const Stats& stats() const { return stats_; }
  const RenderList& list() const { return list_; }
  const UiRenderer& ui() const { return ui_; }

 private:
  void DrawShadowPass(const Camera& camera);
  void DrawItems(const std::vector<RenderList::Item>& items, const Camera& camera);
  void ApplyMaterial(const Material& material);
  void DrawParticles(const Camera& camera, const Mat4& viewProj);

  GlShader lit_;
  GlShader depth_;
  GlShader sky_;
  GlShader particle_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  ShadowMap shadow_;
  UiRenderer ui_;
  RenderList list_;
  Stats stats_;
  GLuint emptyVao_ = 0;
  GLuint particleVao_ = 0;
  GLuint particleVbo_ = 0;
  GLuint particleIbo_ = 0;
  std::vector<float> particleVertices_;
  int shadowMode_ = 0;
  std::uint64_t frame_ = 0;
  bool ready_ = false;

  struct LitUniforms {
    GLint model, normalMatrix, viewProj, shadowMatrix, color, emission, texture, useTexture, texScale,
        shading, lightDir, lightColor, ambient, shadowMap, shadowMode, shadowTexel, shadowStrength,
        receiveShadows, eye, fogColor, fog;
  } u_{};
};

}  // namespace engine
