/*
 * Tests the synthesised sounds as plain float samples: each listed name must give a finite,
 * bounded and audible clip, and the looping track must repeat without a seam.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/content/SoundSynth.h"

namespace game {
namespace {

TEST(SoundSynth, EverySoundTheGameNamesIsAudibleAndInRange) {
  for (const std::string& name : SoundSynth::Names()) {
    const std::vector<float> s = SoundSynth::Make(name);
    // An assertion, since the mean below divides by the sample count.
    ASSERT_FALSE(s.empty()) << name;
    float peak = 0;
    double energy = 0;
    for (float v : s) {
      ASSERT_TRUE(std::isfinite(v)) << name;
      peak = std::max(peak, std::abs(v));
      energy += static_cast<double>(v) * v;
    }
    EXPECT_LE(peak, 1.0f) << name;
    // The root mean square, so one loud click in a long silence does not pass as sound.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.02) << name << " is nearly silent";
    EXPECT_LT(s.size(), static_cast<std::size_t>(SoundSynth::kSampleRate * 10)) << name;
  }
  EXPECT_TRUE(SoundSynth::Make("no such sound").empty());
}

TEST(SoundSynth, TheMusicLoopsOnAWholeNumberOfBeats) {
  EXPECT_TRUE(SoundSynth::Loops("backgroud"));
  EXPECT_FALSE(SoundSynth::Loops("coin"));
  const std::vector<float> music = SoundSynth::Make("backgroud");
  // A remainder would shift the beat at each repeat.
  const std::size_t beat = SoundSynth::kSampleRate / 2;  // 120 beats a minute
  EXPECT_EQ(music.size() % beat, 0u);
  // The end runs into the start without a jump.
  EXPECT_LT(std::abs(music.back() - music.front()), 0.2f);
}

}  // namespace
}  // namespace game
