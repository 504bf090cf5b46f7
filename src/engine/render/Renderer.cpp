/*
 * Draws a whole frame with OpenGL. Render gathers the frame's shared values and aims the shadow
 * map, then runs the shadow pass, opaque runs, sky, transparent items, particles and UI in that
 * order. Each batch of meshes is uploaded by UploadInstances and drawn straight after, because the
 * next upload overwrites runStarts_ and the instance buffer. GL state carries over between steps,
 * so a step that changes it must put it back or the next must set it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"

namespace engine {

namespace {
// Position (3), colour (4), uv (2) per particle corner.
constexpr int kParticleFloats = 9;
// At 4 corners of 9 floats each this takes about 1.2 MB; particles beyond it are not drawn.
constexpr int kMaxParticleQuads = 8192;
constexpr std::uint64_t kSweepEveryFrames = 600;
}  // namespace

Renderer::Renderer() {
  // Stops at the first shader that fails. The buffers below are made either way, and Render then
  // only clears the screen and draws the UI.
  ready_ = lit_.Prepare() && depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) &&
           sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) &&
           particle_.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment);
  if (!ready_) Log::Write("Renderer: shaders unavailable; the screen stays clear");
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &instanceVbo_);

  glGenVertexArrays(1, &particleVao_);
  glBindVertexArray(particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBufferData(GL_ARRAY_BUFFER, kMaxParticleQuads * 4 * kParticleFloats * sizeof(float), nullptr,
               GL_STREAM_DRAW);
  std::vector<std::uint32_t> quads;
  quads.reserve(kMaxParticleQuads * 6);
  for (std::uint32_t q = 0; q < kMaxParticleQuads; ++q) {
    // Two triangles share corners 0 and 2: quad 1 gives 4, 5, 6, 4, 6, 7. The pattern never
    // changes, so it is uploaded once.
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
      quads.push_back(q * 4 + corner);
  }
  glGenBuffers(1, &particleIbo_);
  // The index buffer binding is stored in the bound vertex array, so particleVao_ must be bound
  // here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(std::uint32_t)),
               quads.data(), GL_STATIC_DRAW);
  // With 4-byte floats a corner takes 36 bytes: position at 0, colour at 12, uv at 28.
  const GLsizei stride = kParticleFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
  glBindVertexArray(0);
  particleVertices_.reserve(kMaxParticleQuads * 4 * kParticleFloats);
}

Renderer::~Renderer() {
  glDeleteVertexArrays(1, &emptyVao_);
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleVbo_);
  glDeleteBuffers(1, &particleIbo_);
}

void Renderer::Render(int width, int height) {
  stats_ = Stats{};
  ++frame_;
  if (frame_ % kSweepEveryFrames == 0) {
    meshes_.Sweep();
    textures_.Sweep();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // glClear leaves the depth buffer alone while depth writes are masked off, so they must be on
  // first.
  glDepthMask(GL_TRUE);
  const Camera* camera = Camera::main();
  if (!ready_ || !camera || width <= 0 || height <= 0) {
    glClearColor(0.05f, 0.05f, 0.08f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui_.Render(width, height);
    return;
  }
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  const Light* sun = Light::main();
  FrameValues& f = frameValues_;
  f.viewProj = camera->projectionMatrix(aspect) * camera->viewMatrix();
  // Without a sun the light colour is zero, so the fixed direction carries no light; it is still a
  // unit vector.
  f.lightDir = sun ? sun->direction() : glm::normalize(Vec3(0.3f, -1, 0.4f));
  f.lightColor = sun ? sun->color * sun->intensity : Vec3(0);
  f.ambient = RenderSettings::ambientLight;
  f.eye = camera->transform().position();
  f.fogColor = RenderSettings::fogColor;
  const float fogRange = RenderSettings::fogEndDistance - RenderSettings::fogStartDistance;
  // Holds the start and 1 / range: 40 and 160 give (40, 1/120), so that (distance - start) * scale
  // runs from 0 to 1 across the fog. With fog off or an empty range both are 0, and so is that
  // product at any distance.
  f.fog =
      RenderSettings::fog && fogRange > 0 ? Vec2(RenderSettings::fogStartDistance, 1.0f / fogRange) : Vec2(0);

  // Aiming comes before Build, which tests boxes against the shadow volume. The pass itself must
  // come before the first lit draw, because it fills the shadow fields of frameValues_ that
  // BeginProgram uploads.
  const bool shadows = AimShadows(*camera);
  list_.Build(*camera, aspect, shadows ? &shadow_.worldToClip() : nullptr);
  if (shadows) DrawShadowPass();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  const Vec4 background = camera->backgroundColor;
  glClearColor(background.x, background.y, background.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glEnable(GL_DEPTH_TEST);
  // The sky lies at the far plane, where its depth equals the cleared value; GL_LESS would reject
  // it.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the camera's view mirrors z (left-handed world)
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMode_ ? shadow_.texture() : 0);
  // Unit 1 keeps the shadow map; ApplyMaterial binds to the active unit, which must be 0.
  glActiveTexture(GL_TEXTURE0);

  glDisable(GL_BLEND);
  UploadInstances(list_.opaque(), list_.opaqueRuns());
  DrawItems(list_.opaque(), list_.opaqueRuns());
  if (camera->clear == Camera::Clear::Sky) DrawSky();

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still hidden by opaque ones but write no depth, so that they do not
  // hide each other.
  glDepthMask(GL_FALSE);
  // One run per item keeps the far-to-near order, which gathering by mesh would break.
  singleRuns_.clear();
  for (int i = 0; i < static_cast<int>(list_.transparent().size()); ++i)
    singleRuns_.push_back({i, 1});
  UploadInstances(list_.transparent(), singleRuns_);
  DrawItems(list_.transparent(), singleRuns_);

  DrawParticles(*camera, f.viewProj);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  ui_.Render(width, height);
}

void Renderer::DrawSky() {
  // After the opaque objects and at the far plane: only the pixels they leave open are shaded.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  sky_.Use();
  glUniform3fv(sky_.Uniform("uTop"), 1, glm::value_ptr(RenderSettings::skyTopColor));
  glUniform3fv(sky_.Uniform("uHorizon"), 1, glm::value_ptr(RenderSettings::skyHorizonColor));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

bool Renderer::AimShadows(const Camera& camera) {
  // Reset first, so that each early return leaves shadows off for ProgramFor and the texture
  // binding.
  shadowMode_ = 0;
  const Light* sun = Light::main();
  if (!sun) return false;
  const Light::Shadows wanted = sun->effectiveShadows();
  if (wanted == Light::Shadows::None || !shadow_.Prepare(QualitySettings::shadowResolution)) return false;
  // The shadow distance is the diameter: 50 metres gives a radius of 25 around a point 25 metres
  // ahead, reaching from the camera to 50. The lower limit keeps the radius at 0.5 or more.
  const float radius = std::max(QualitySettings::shadowDistance, 1.0f) * 0.5f;
  const Transform& t = camera.transform();
  Vec3 focus = t.position() + t.forward() * radius;
  shadow_.Aim(focus, radius, sun->direction());
  shadowMode_ = wanted == Light::Shadows::Soft ? 2 : 1;
  return true;
}

void Renderer::DrawShadowPass() {
  // Not null here: Render calls this only after AimShadows has found a sun in the same frame.
  const Light* sun = Light::main();
  list_.BuildShadowCasters(shadow_.worldToClip());
  stats_.shadowCasters = static_cast<int>(list_.shadowCasters().size());
  frameValues_.shadowMatrix = shadow_.worldToTexture();
  frameValues_.shadowTexel = 1.0f / static_cast<float>(shadow_.resolution());
  frameValues_.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);

  shadow_.BeginPass();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of a caster go into the map, so single-sided meshes cast shadows whichever way they
  // face.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, more on steep slopes, so that lit
  // surfaces do not shadow themselves.
  glPolygonOffset(1.5f, 2.0f);
  depth_.Use();
  glUniformMatrix4fv(depth_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(shadow_.worldToClip()));
  const std::vector<RenderList::Item>& casters = list_.shadowCasters();
  const std::vector<RenderList::Run>& runs = list_.shadowCasterRuns();
  UploadInstances(casters, runs);
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const RenderList::Run& run = runs[k];
    const GLsizei count =
        BindInstanced(casters[static_cast<std::size_t>(run.first)].renderer->mesh, runStarts_[k]);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, run.count);
    ++stats_.drawCalls;
    stats_.shadowTriangles += count / 3 * run.count;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // glClear obeys the colour mask too; left off, the main view would keep its old colours.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Packs the matrices into the instance buffer in run order and notes where each run starts: runs
// of 3 and 2 items give runStarts_ 0 and 3.
void Renderer::UploadInstances(const std::vector<RenderList::Item>& items,
                               const std::vector<RenderList::Run>& runs) {
  instances_.clear();
  runStarts_.clear();
  for (const RenderList::Run& run : runs) {
    runStarts_.push_back(static_cast<int>(instances_.size()));
    for (int i = run.first; i < run.first + run.count; ++i)
      instances_.push_back(items[static_cast<std::size_t>(i)].model);
  }
  if (instances_.empty()) return;
  const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Mat4));
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // A fresh store each time: the driver need not wait for draws that still read the last one.
  instanceCapacity_ = std::max(instanceCapacity_, bytes);
  glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());
}

// Binds a mesh and points its matrix attributes at the run's first instance, returning the index
// count. A matrix takes four vec4 locations, 4 to 7: for instance 3, column 2 starts at 3 * 64 + 2
// * 16 = 224 bytes. The offsets are set again for each draw because all runs of a batch share one
// buffer.
GLsizei Renderer::BindInstanced(const MeshRef& mesh, int firstInstance) {
  const GLsizei count = meshes_.Bind(mesh);
  // glVertexAttribPointer records the buffer bound at that moment, so this must come before the
  // loop.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Mat4));
  for (GLuint column = 0; column < 4; ++column) {
    const GLuint location = 4 + column;
    const std::size_t offset = static_cast<std::size_t>(firstInstance) * sizeof(Mat4) + column * sizeof(Vec4);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
  }
  return count;
}

LitShaders::Program* Renderer::ProgramFor(const Material& m, bool receiveShadows) {
  LitShaders::Variant v;
  v.unlit = m.shading == Material::Shading::Unlit;
  v.textured = m.texture != nullptr;
  v.shadows = receiveShadows ? shadowMode_ : 0;
  return lit_.Get(v);
}

void Renderer::BeginProgram(LitShaders::Program& p) {
  p.shader.Use();
  // Uniform values stay with a program between uses, so the shared ones are sent once a frame.
  // Changes to frameValues_ after a program's first use would not reach it until the next frame.
  if (p.frame != frame_) {
    p.frame = frame_;
    const FrameValues& f = frameValues_;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
    glUniform3fv(p.lightDir, 1, glm::value_ptr(f.lightDir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(f.lightColor));
    glUniform3fv(p.ambient, 1, glm::value_ptr(f.ambient));
    glUniform3fv(p.eye, 1, glm::value_ptr(f.eye));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(f.fogColor));
    glUniform2fv(p.fog, 1, glm::value_ptr(f.fog));
    // Samplers take texture unit numbers: 0 for the material's texture, 1 for the shadow map.
    glUniform1i(p.texture, 0);
    glUniform1i(p.shadowMap, 1);
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(f.shadowMatrix));
    glUniform1f(p.shadowTexel, f.shadowTexel);
    glUniform1f(p.shadowStrength, f.shadowStrength);
  }
}

void Renderer::ApplyMaterial(const LitShaders::Program& p, const Material& m) {
  glUniform4fv(p.color, 1, glm::value_ptr(m.color));
  glUniform3fv(p.emission, 1, glm::value_ptr(m.emission));
  if (m.texture) {
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture));
    glUniform2fv(p.texScale, 1, glm::value_ptr(m.textureScale));
  }
}

void Renderer::DrawItems(const std::vector<RenderList::Item>& items,
                         const std::vector<RenderList::Run>& runs) {
  LitShaders::Program* program = nullptr;
  const Material* material = nullptr;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const RenderList::Run& run = runs[k];
    const RenderList::Item& first = items[static_cast<std::size_t>(run.first)];
    const MeshRenderer& r = *first.renderer;
    LitShaders::Program* wanted = ProgramFor(*r.material, first.receivesShadows);
    if (!wanted) continue;
    if (wanted != program) {
      BeginProgram(*wanted);
      program = wanted;
      // Material uniforms belong to the program, so a new program needs them again even for the
      // same material.
      material = nullptr;
    }
    if (r.material.get() != material) {
      material = r.material.get();
      ApplyMaterial(*program, *material);
    }
    const GLsizei count = BindInstanced(*first.mesh, runStarts_[k]);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, run.count);
    ++stats_.drawCalls;
    stats_.objects += run.count;
    stats_.triangles += count / 3 * run.count;
  }
}

void Renderer::DrawParticles(const Camera& camera, const Mat4& viewProj) {
  const auto& systems = ParticleSystem::live();
  if (systems.empty()) return;
  const Vec3 right = camera.transform().right();
  const Vec3 up = camera.transform().up();
  particleVertices_.clear();
  struct Range {
    int first;
    int count;
    bool additive;
  };
  // A handful of systems at most are alive; a fixed array keeps the frame free of allocation.
  Range ranges[64];
  int rangeCount = 0;
  int quads = 0;
  for (const ParticleSystem* ps : systems) {
    if (rangeCount == 64) break;
    const int first = quads;
    for (const ParticleSystem::Particle& p : ps->particles()) {
      // This limit also keeps the upload below inside the buffer's fixed size.
      if (quads == kMaxParticleQuads) break;
      const Vec4 c = ps->ColorOf(p);
      const float h = ps->SizeOf(p) * 0.5f;
      // The camera's right and up span the quad, so it faces the view; a size of 0.25 puts its
      // edges 0.125 from the centre.
      const Vec3 corners[4] = {p.position + (-right - up) * h, p.position + (right - up) * h,
                               p.position + (right + up) * h, p.position + (-right + up) * h};
      const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int k = 0; k < 4; ++k) {
        particleVertices_.insert(particleVertices_.end(), {corners[k].x, corners[k].y, corners[k].z, c.x, c.y,
                                                           c.z, c.w, uvs[k].x, uvs[k].y});
      }
      ++quads;
    }
    if (quads > first) ranges[rangeCount++] = {first, quads - first, ps->settings.additive};
  }
  stats_.particles = quads;
  if (quads == 0) return;
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                  particleVertices_.data());
  particle_.Use();
  glUniformMatrix4fv(particle_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glDisable(GL_CULL_FACE);
  for (int i = 0; i < rangeCount; ++i) {
    // Both modes add the shader's colour unscaled; additive keeps the background whole, the other
    // first dims it by 1 - alpha.
    glBlendFunc(GL_ONE, ranges[i].additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Six indices per quad: a range starting at quad 10 begins at byte 10 * 6 * 4 = 240.
    glDrawElements(
        GL_TRIANGLES, ranges[i].count * 6, GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(ranges[i].first) * 6 * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
  }
  glEnable(GL_CULL_FACE);
}

}  // namespace engine
