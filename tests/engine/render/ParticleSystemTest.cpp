/*
 * Puts a ParticleSystem in an otherwise empty scene, moves the runtime's clock on and looks at the
 * particles still alive. Where a result depends on a range, minimum and maximum are set equal so
 * that it can be worked out beforehand.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The object stands at height 2, where the falling test starts its sum. A burst on awake is
  // already out when this returns.
  ParticleSystem& Emitter(ParticleSystem::Settings settings) {
    GameObject& go = game_.scene().CreateObject("sparks");
    go.transform().SetPosition({0, 2, 0});
    return go.AddComponent<ParticleSystem>(settings);
  }
  testing::RuntimeFixture game_{testing::RuntimeFixture::Options{.buildList = {{"empty", [](Scene&) {}}}}};
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeThenIsGone) {
  ParticleSystem::Settings s;
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  s.burstOnAwake = 12;
  ParticleSystem& sparks = Emitter(s);
  EXPECT_EQ(sparks.particles().size(), 12u);
  game_.Step(0.4);
  EXPECT_EQ(sparks.particles().size(), 12u);
  // 0.4 + 0.2 = 0.6 s, past the lifetime of 0.5 s.
  game_.Step(0.2);
  EXPECT_TRUE(sparks.particles().empty());
}

TEST_F(ParticleSystemTest, EmissionStopsAtTheCapacity) {
  ParticleSystem::Settings s;
  s.maxParticles = 10;
  ParticleSystem& sparks = Emitter(s);
  sparks.Emit(25);
  EXPECT_EQ(sparks.particles().size(), 10u);
}

TEST_F(ParticleSystemTest, AStreamEmitsItsRateAndFallsUnderGravity) {
  ParticleSystem::Settings s;
  s.rate = 30;
  // Five seconds outlast the whole test, so the count shows emission alone; with no speed or
  // radius, only gravity moves the particles.
  s.lifetimeMin = s.lifetimeMax = 5;
  s.speedMin = s.speedMax = 0;
  s.radius = 0;
  s.gravity = 10;
  ParticleSystem& sparks = Emitter(s);
  game_.Step(1.0);
  EXPECT_NEAR(static_cast<float>(sparks.particles().size()), 30.0f, 1.0f);
  // The oldest has fallen about g t^2 / 2 from the emitter's height.
  float lowest = 2;
  for (const auto& p : sparks.particles())
    lowest = std::min(lowest, p.position.y);
  EXPECT_NEAR(lowest, 2 - 0.5f * 10 * 1.0f, 0.4f);
  // Stop ends emission but leaves living particles alone.
  sparks.Stop();
  const auto count = sparks.particles().size();
  game_.Step(0.5);
  EXPECT_EQ(sparks.particles().size(), count);
}

TEST_F(ParticleSystemTest, ColourAndSizeRunFromStartToEnd) {
  ParticleSystem::Settings s;
  s.startSize = 1;
  s.endSize = 0;
  s.startColor = Vec4(1, 0, 0, 1);
  s.endColor = Vec4(0, 0, 1, 0);
  ParticleSystem& sparks = Emitter(s);
  // 0.5 of a life of 1.0 is the midpoint, so size and each colour channel, alpha included, are
  // halfway.
  const ParticleSystem::Particle half{{0, 0, 0}, {0, 0, 0}, 0.5f, 1.0f};
  EXPECT_FLOAT_EQ(sparks.SizeOf(half), 0.5f);
  EXPECT_EQ(sparks.ColorOf(half), Vec4(0.5f, 0, 0.5f, 0.5f));
}

}  // namespace
}  // namespace engine
