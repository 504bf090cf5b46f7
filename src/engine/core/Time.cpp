/*
 * Advances the scaled, unscaled and fixed clocks, which share one file-level struct. BeginFrame
 * adds the frame's time to the clocks and to an accumulator; each successful BeginFixedStep takes
 * one step's length out of it, and EndFixedStep closes the step. While a step is open, time(),
 * preciseTime() and deltaTime() answer with the step's values instead of the frame's.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct Clocks {
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double accumulator = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  int frameCount = 0;
  std::uint64_t fixedSteps = 0;
  bool inFixedStep = false;
};
Clocks clocks;
// A frame of exactly one step's length must yield one step despite rounding.
constexpr double kStepSlack = 1e-9;
}  // namespace

float Time::time() {
  return static_cast<float>(clocks.inFixedStep ? clocks.fixedTime : clocks.time);
}
float Time::deltaTime() {
  return clocks.inFixedStep ? kFixedDeltaTime : clocks.deltaTime;
}
float Time::unscaledTime() {
  return static_cast<float>(clocks.unscaledTime);
}
float Time::unscaledDeltaTime() {
  return clocks.unscaledDeltaTime;
}
float Time::fixedTime() {
  return static_cast<float>(clocks.fixedTime);
}
float Time::timeScale() {
  return clocks.timeScale;
}
void Time::SetTimeScale(float scale) {
  clocks.timeScale = std::max(0.0f, scale);
}
int Time::frameCount() {
  return clocks.frameCount;
}
std::uint64_t Time::fixedStepCount() {
  return clocks.fixedSteps;
}
bool Time::inFixedStep() {
  return clocks.inFixedStep;
}
double Time::preciseTime() {
  return clocks.inFixedStep ? clocks.fixedTime : clocks.time;
}
double Time::preciseUnscaledTime() {
  return clocks.unscaledTime;
}

void Time::Reset() {
  clocks = Clocks{};
}

void Time::BeginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  ++clocks.frameCount;
  clocks.unscaledDeltaTime = static_cast<float>(realSeconds);
  clocks.unscaledTime += realSeconds;
  // The cap applies after scaling and leaves unscaled time alone. A 1 s hitch at scale 1 adds
  // 0.3333 s: from an empty accumulator that is 16 steps of 0.02 s, with about 0.0133 s carried
  // into the next frame.
  const double scaled = std::min(realSeconds * clocks.timeScale, static_cast<double>(kMaxDeltaTime));
  clocks.deltaTime = static_cast<float>(scaled);
  clocks.time += scaled;
  clocks.accumulator += scaled;
}

bool Time::BeginFixedStep() {
  if (clocks.accumulator + kStepSlack < kFixedDeltaTime) return false;
  // The slack lets a step begin with slightly less than its length in hand, so the remainder is
  // clamped to keep it from going negative.
  clocks.accumulator = std::max(0.0, clocks.accumulator - kFixedDeltaTime);
  clocks.fixedTime += kFixedDeltaTime;
  clocks.inFixedStep = true;
  return true;
}

void Time::CountPhysicsStep() {
  ++clocks.fixedSteps;
}

void Time::EndFixedStep() {
  clocks.inFixedStep = false;
}

}  // namespace engine
