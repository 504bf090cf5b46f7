#pragma once
#include <cstdint>

namespace engine {

/// The clocks of the player loop. Scaled time follows the time scale; unscaled time is real time
/// (or, headless, the fixed frame time). Inside a physics step, time() is the step's time and
/// deltaTime() the fixed step length.
class Time {
 public:
  /// Scaled seconds since the runtime started.
  static float time();
  /// Scaled seconds of this frame (capped at kMaxDeltaTime), or the step length in a physics step.
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  /// Length of one physics step: 0.02 s of scaled time.
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float fixedTime();
  static float timeScale();
  /// 1 is real time, 0 freezes scaled time and the physics; negative values count as 0.
  static void SetTimeScale(float scale);
  /// Frames begun since the runtime started (1 in the first frame).
  static int frameCount();
  static std::uint64_t fixedStepCount();
  static bool inFixedStep();

  /// Full-precision clocks for waits and delays (floats drift over a long run).
  static double preciseTime();
  static double preciseUnscaledTime();

  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaxDeltaTime = 0.3333f;

 private:
  friend class Runtime;
  static void Reset();
  /// Starts a frame that lasted `realSeconds` of real time.
  static void BeginFrame(double realSeconds);
  /// True while another physics step is due this frame; advances the fixed clock.
  static bool BeginFixedStep();
  /// The world has stepped: routines waiting for a physics step may now resume.
  static void CountPhysicsStep();
  static void EndFixedStep();
};

}  // namespace engine
