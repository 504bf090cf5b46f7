#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// Simple point particles drawn as camera-facing soft discs: bursts (coin pickups, blasts) and
/// steady streams (sparkles). Simulated in world space each frame in scaled time. Uses its own
/// random source so that effects never change the game's random sequence.
class ParticleSystem final : public Behaviour {
 public:
  /// Tuning, set before Awake (prefab recipes fill it in).
  struct Settings {
    /// Storage is reserved once; emitting beyond it drops the newest particles.
    int maxParticles = 64;
    /// Seconds each particle lives, drawn between the two values.
    float lifetimeMin = 0.4f;
    float lifetimeMax = 0.8f;
    /// Start speed in metres per second, drawn between the two values.
    float speedMin = 2;
    float speedMax = 4;
    /// Diameter in metres at birth and at death.
    float startSize = 0.25f;
    float endSize = 0.05f;
    Vec4 startColor{1, 0.9f, 0.3f, 1};
    Vec4 endColor{1, 0.6f, 0.1f, 0};
    /// Downward acceleration in metres per second squared.
    float gravity = 6;
    /// Particles start this far from the centre at most (metres).
    float radius = 0.2f;
    /// 0 sends particles in every direction; 1 only upwards (a hemisphere).
    float upward = 0.5f;
    /// Particles per second while playing; 0 means bursts only.
    float rate = 0;
    /// Emitted at once when the object wakes.
    int burstOnAwake = 0;
    /// Added (not multiplied) so additive sparkles glow on dark and light backgrounds alike.
    bool additive = false;
  };

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
  };

  ParticleSystem() = default;
  explicit ParticleSystem(const Settings& settings) : settings(settings) {}
  ~ParticleSystem() override;

  Settings settings;

  /// Emits `count` particles at the object's position now.
  void Emit(int count);
  /// Starts or stops the steady stream (existing particles live on).
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  void Clear() { particles_.clear(); }

  const std::vector<Particle>& particles() const { return particles_; }
  /// Colour and diameter of a particle at its current age.
  Vec4 ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static const std::vector<ParticleSystem*>& live();

 private:
  float NextUnit();

  std::vector<Particle> particles_;
  std::uint32_t random_ = 0;
  float pending_ = 0;  // fractional particles owed by the stream
  bool playing_ = true;
  int liveSlot_ = -1;
};

}  // namespace engine
