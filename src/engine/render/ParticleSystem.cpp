/*
 * Simulates particles on the CPU for the renderer to read. Awake fixes the seed and the storage,
 * Emit adds particles up to that storage, and Update ages, moves and removes them before feeding
 * the steady stream. Size and colour are worked out from age when asked for.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"

namespace engine {

namespace {
LiveList<ParticleSystem>& List() {
  static LiveList<ParticleSystem> list;
  return list;
}
std::uint32_t nextSeed = 0x9E3779B9u;
}  // namespace

ParticleSystem::~ParticleSystem() {
  List().Remove(liveSlot_);
}
void ParticleSystem::OnEnable() {
  List().Add(*this, liveSlot_);
}
void ParticleSystem::OnDisable() {
  List().Remove(liveSlot_);
}
const std::vector<ParticleSystem*>& ParticleSystem::live() {
  return List().items();
}

void ParticleSystem::Awake() {
  // Each system takes the shared seed and steps it on, so that systems woken together differ.
  random_ = nextSeed;
  nextSeed = nextSeed * 747796405u + 2891336453u;
  settings.maxParticles = std::clamp(settings.maxParticles, 0, 4096);
  particles_.reserve(static_cast<std::size_t>(settings.maxParticles));
  if (settings.burstOnAwake > 0) Emit(settings.burstOnAwake);
}

float ParticleSystem::NextUnit() {
  // xorshift32: plenty for sparks.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1: at most 16777215 / 16777216.
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
  const Vec3 origin = transform().position();
  // Stopping at capacity means push_back never reallocates.
  for (int i = 0; i < count && particles_.size() < particles_.capacity(); ++i) {
    // A direction on the sphere, bent upwards by `upward`.
    const float z = NextUnit() * 2 - 1;
    const float a = NextUnit() * 6.2831853f;
    const float s = std::sqrt(std::max(0.0f, 1 - z * z));
    Vec3 dir(s * std::cos(a), z, s * std::sin(a));
    // With upward at 0.5, y = -0.8 becomes 0. The vector is then shorter than 1, so such a
    // particle also starts slower.
    dir.y = glm::mix(dir.y, std::abs(dir.y), settings.upward);
    const float speed = glm::mix(settings.speedMin, settings.speedMax, NextUnit());
    // The floor keeps age / lifetime from dividing by zero.
    const float lifetime = std::max(0.01f, glm::mix(settings.lifetimeMin, settings.lifetimeMax, NextUnit()));
    particles_.push_back({origin + dir * settings.radius * NextUnit(), dir * speed, 0, lifetime});
  }
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, and i stays put so that it is updated too.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity.y -= settings.gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (playing_ && settings.rate > 0) {
    // Carries the fraction over: 20 per second at 0.02 s owes 0.4 a frame, so the third frame
    // emits one and keeps 0.2.
    pending_ += settings.rate * dt;
    const int whole = static_cast<int>(pending_);
    pending_ -= static_cast<float>(whole);
    Emit(whole);
  }
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
  return glm::mix(settings.startColor, settings.endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return glm::mix(settings.startSize, settings.endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

}  // namespace engine
