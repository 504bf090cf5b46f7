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
constexpr int kMaxParticleQuads = 8192;
constexpr std::uint64_t kSweepEveryFrames = 600;
}  // namespace

Renderer::Renderer() {
  ready_ = lit_.Build("lit", shaders::kLitVertex, shaders::kLitFragment) &&
           depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) &&
           sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) &&
           particle_.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment);
  if (!ready_) Log::Write("Renderer: shaders unavailable; the screen stays clear");
  u_ = {lit_.Uniform("uModel"),        lit_.Uniform("uNormalMatrix"),   lit_.Uniform("uViewProj"),
        lit_.Uniform("uShadowMatrix"), lit_.Uniform("uColor"),          lit_.Uniform("uEmission"),
        lit_.Uniform("uTexture"),      lit_.Uniform("uUseTexture"),     lit_.Uniform("uTexScale"),
        lit_.Uniform("uShading"),      lit_.Uniform("uLightDir"),       lit_.Uniform("uLightColor"),
        lit_.Uniform("uAmbient"),      lit_.Uniform("uShadowMap"),      lit_.Uniform("uShadowMode"),
        lit_.Uniform("uShadowTexel"),  lit_.Uniform("uShadowStrength"), lit_.Uniform("uReceiveShadows"),
        lit_.Uniform("uEye"),          lit_.Uniform("uFogColor"),       lit_.Uniform("uFog")};
  glGenVertexArrays(1, &emptyVao_);

  glGenVertexArrays(1, &particleVao_);
  glBindVertexArray(particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBufferData(GL_ARRAY_BUFFER, kMaxParticleQuads * 4 * kParticleFloats * sizeof(float), nullptr,
               GL_STREAM_DRAW);
  std::vector<std::uint32_t> quads;
  quads.reserve(kMaxParticleQuads * 6);
  for (std::uint32_t q = 0; q < kMaxParticleQuads; ++q) {
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
      quads.push_back(q * 4 + corner);
  }
  glGenBuffers(1, &particleIbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(std::uint32_t)),
               quads.data(), GL_STATIC_DRAW);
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
  glDepthMask(GL_TRUE);
  const Camera* camera = Camera::main();
  if (!ready_ || !camera || width <= 0 || height <= 0) {
    glClearColor(0.05f, 0.05f, 0.08f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ui_.Render(width, height);
    return;
  }
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  list_.Build(*camera, aspect);

  DrawShadowPass(*camera);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  const Vec4 background = camera->backgroundColor;
  glClearColor(background.x, background.y, background.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera->clear == Camera::Clear::Sky) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    sky_.Use();
    glUniform3fv(sky_.Uniform("uTop"), 1, glm::value_ptr(RenderSettings::skyTopColor));
    glUniform3fv(sky_.Uniform("uHorizon"), 1, glm::value_ptr(RenderSettings::skyHorizonColor));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
  }

  const Mat4 viewProj = camera->projectionMatrix(aspect) * camera->viewMatrix();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // the camera's view mirrors z (left-handed world)

  lit_.Use();
  glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  const Light* sun = Light::main();
  const Vec3 lightDir = sun ? sun->direction() : glm::normalize(Vec3(0.3f, -1, 0.4f));
  const Vec3 lightColor = sun ? sun->color * sun->intensity : Vec3(0);
  glUniform3fv(u_.lightDir, 1, glm::value_ptr(lightDir));
  glUniform3fv(u_.lightColor, 1, glm::value_ptr(lightColor));
  glUniform3fv(u_.ambient, 1, glm::value_ptr(RenderSettings::ambientLight));
  const Vec3 eye = camera->transform().position();
  glUniform3fv(u_.eye, 1, glm::value_ptr(eye));
  glUniform3fv(u_.fogColor, 1, glm::value_ptr(RenderSettings::fogColor));
  const Vec2 fog =
      RenderSettings::fog ? Vec2(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance) : Vec2(0);
  glUniform2fv(u_.fog, 1, glm::value_ptr(fog));
  glUniform1i(u_.texture, 0);
  glUniform1i(u_.shadowMap, 1);
  glUniform1i(u_.shadowMode, shadowMode_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMode_ ? shadow_.texture() : 0);
  glActiveTexture(GL_TEXTURE0);
  if (shadowMode_) {
    glUniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadow_.worldToTexture()));
    glUniform1f(u_.shadowTexel, 1.0f / static_cast<float>(shadow_.resolution()));
    glUniform1f(u_.shadowStrength, sun ? std::clamp(sun->shadowStrength, 0.0f, 1.0f) : 0.0f);
  }

  glDisable(GL_BLEND);
  DrawItems(list_.opaque(), *camera);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawItems(list_.transparent(), *camera);

  DrawParticles(*camera, viewProj);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  ui_.Render(width, height);
}

void Renderer::DrawShadowPass(const Camera& camera) {
  shadowMode_ = 0;
  const Light* sun = Light::main();
  if (!sun) return;
  const Light::Shadows wanted = sun->effectiveShadows();
  if (wanted == Light::Shadows::None || !shadow_.Prepare(QualitySettings::shadowResolution)) return;
  const float radius = std::max(QualitySettings::shadowDistance, 1.0f) * 0.5f;
  const Transform& t = camera.transform();
  Vec3 focus = t.position() + t.forward() * radius;
  shadow_.Aim(focus, radius, sun->direction());
  list_.BuildShadowCasters(shadow_.worldToClip());
  stats_.shadowCasters = static_cast<int>(list_.shadowCasters().size());

  shadow_.BeginPass();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  depth_.Use();
  glUniformMatrix4fv(depth_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(shadow_.worldToClip()));
  const GLint model = depth_.Uniform("uModel");
  for (const RenderList::Item& item : list_.shadowCasters()) {
    const GLsizei count = meshes_.Bind(item.renderer->mesh);
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(item.model));
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.shadowTriangles += count / 3;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  shadowMode_ = wanted == Light::Shadows::Soft ? 2 : 1;
}

void Renderer::ApplyMaterial(const Material& m) {
  glUniform4fv(u_.color, 1, glm::value_ptr(m.color));
  glUniform3fv(u_.emission, 1, glm::value_ptr(m.emission));
  int shading = 0;
  if (m.shading == Material::Shading::Smooth) shading = 1;
  if (m.shading == Material::Shading::Unlit) shading = 2;
  glUniform1i(u_.shading, shading);
  if (m.texture) {
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture));
    glUniform1i(u_.useTexture, 1);
    glUniform2fv(u_.texScale, 1, glm::value_ptr(m.textureScale));
  } else {
    glUniform1i(u_.useTexture, 0);
  }
}

void Renderer::DrawItems(const std::vector<RenderList::Item>& items, const Camera&) {
  const Material* current = nullptr;
  int receive = -1;
  for (const RenderList::Item& item : items) {
    const MeshRenderer& r = *item.renderer;
    if (r.material.get() != current) {
      current = r.material.get();
      ApplyMaterial(*current);
    }
    if (receive != static_cast<int>(r.receiveShadows)) {
      receive = r.receiveShadows;
      glUniform1i(u_.receiveShadows, receive);
    }
    const GLsizei count = meshes_.Bind(r.mesh);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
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
      if (quads == kMaxParticleQuads) break;
      const Vec4 c = ps->ColorOf(p);
      const float h = ps->SizeOf(p) * 0.5f;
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
    glBlendFunc(GL_ONE, ranges[i].additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(
        GL_TRIANGLES, ranges[i].count * 6, GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(ranges[i].first) * 6 * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
  }
  glEnable(GL_CULL_FACE);
}

}  // namespace engine
