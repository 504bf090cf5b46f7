#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlShader.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/LitShaders.h"
#include "engine/render/RenderList.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/UiRenderer.h"

namespace engine {

class Camera;
struct Material;

/// Draws the live scene through the main camera into the current GL framebuffer: shadow map, opaque
/// objects, the sky where they leave it showing, transparent ones back to front, particles, then the
/// UI on top. Every mesh is drawn instanced, one call per run of the render list. Needs a current
/// GL 3.3 core or ES 3.0 context for its whole life.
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
    /// Renderers drawn in the main view (several to a call when instanced).
    int objects = 0;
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
  /// What every lit program is given once per frame.
  struct FrameValues {
    Mat4 viewProj{1};
    Mat4 shadowMatrix{1};
    Vec3 lightDir{0, -1, 0};
    Vec3 lightColor{0};
    Vec3 ambient{0};
    Vec3 eye{0};
    Vec3 fogColor{0};
    Vec2 fog{0};
    float shadowTexel = 0;
    float shadowStrength = 0;
  };

  /// Aims the shadow map in front of `camera` when the sun casts shadows at this quality; false
  /// when there are none this frame.
  bool AimShadows(const Camera& camera);
  void DrawShadowPass();
  void DrawSky();
  /// `runs` of `items`, whose model matrices UploadInstances has just sent, one call per run.
  void DrawItems(const std::vector<RenderList::Item>& items, const std::vector<RenderList::Run>& runs);
  /// The lit program for `material`; null when it does not build.
  LitShaders::Program* ProgramFor(const Material& material, bool receiveShadows);
  /// Makes `program` current, with this frame's values.
  void BeginProgram(LitShaders::Program& program);
  void ApplyMaterial(const LitShaders::Program& program, const Material& material);
  /// Uploads the model matrices of `runs` of `items`, one run after another: run k's start at
  /// matrix `runStarts_[k]`.
  void UploadInstances(const std::vector<RenderList::Item>& items, const std::vector<RenderList::Run>& runs);
  /// Binds `mesh` with its instance attributes reading from matrix `firstInstance` on.
  GLsizei BindInstanced(const MeshRef& mesh, int firstInstance);
  void DrawParticles(const Camera& camera, const Mat4& viewProj);

  LitShaders lit_;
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
  GLuint instanceVbo_ = 0;
  GLsizeiptr instanceCapacity_ = 0;
  std::vector<Mat4> instances_;
  std::vector<int> runStarts_;
  /// The transparent items one to a run: they are drawn in their order, far to near.
  std::vector<RenderList::Run> singleRuns_;
  FrameValues frameValues_;
  int shadowMode_ = 0;
  std::uint64_t frame_ = 0;
  bool ready_ = false;
};

}  // namespace engine
