/*
 * Keeps a depth texture with its framebuffer, and the light's matrix used both to render into it
 * and to look it up. Prepare has to succeed before Aim, which derives its texel size from the
 * resolution, and before BeginPass, which binds what Prepare made. worldToTexture builds on the
 * matrix of the last Aim, so both uses agree.
 */
#include "engine/render/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"

namespace engine {

ShadowMap::~ShadowMap() {
  Release();
}

void ShadowMap::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  // Zeroed handles make a second Release harmless, and the zero resolution makes the next Prepare
  // rebuild.
  framebuffer_ = texture_ = 0;
  resolution_ = 0;
}

bool ShadowMap::Prepare(int resolution) {
  // A refusal is final for this object: later calls neither retry nor log again.
  if (failed_) return false;
  resolution = std::max(64, std::min(resolution, 4096));
  if (resolution == resolution_) return true;
  Release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  // With no colour attachment, desktop GL may call the framebuffer incomplete unless drawing and
  // reading are both off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Log::Write("Shadow map: the driver refuses a depth framebuffer; drawing without shadows");
    Release();
    failed_ = true;
    return false;
  }
  resolution_ = resolution;
  return true;
}

void ShadowMap::Aim(Vec3 focus, float radius, Vec3 lightDirection) {
  const Vec3 dir = glm::normalize(lightDirection);
  // lookAt breaks down when up is parallel to the view direction, as under a vertical light.
  const Vec3 up = std::abs(dir.y) > 0.99f ? kForward : kUp;
  // Light space looks down -z (GL); snap the focus to texel steps across the light's view.
  Mat4 view = glm::lookAt(Vec3(0), dir, up);
  // With radius 32 and resolution 1024 a texel is 0.0625 wide, so a focus at x = 1.30 snaps to
  // 1.25.
  const float texel = 2 * radius / static_cast<float>(std::max(resolution_, 1));
  Vec3 focusInLight = Vec3(view * Vec4(focus, 1));
  focusInLight.x = std::floor(focusInLight.x / texel) * texel;
  focusInLight.y = std::floor(focusInLight.y / texel) * texel;
  const Vec3 snapped = Vec3(glm::inverse(view) * Vec4(focusInLight, 1));
  // The eye stands two radii back and the far plane at four, leaving room for casters between
  // light and focus.
  view = glm::lookAt(snapped - dir * (radius * 2), snapped, up);
  const Mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.1f, radius * 4);
  worldToClip_ = projection * view;
}

Mat4 ShadowMap::worldToTexture() const {
  const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
  return bias * worldToClip_;
}

void ShadowMap::BeginPass() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, resolution_, resolution_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
