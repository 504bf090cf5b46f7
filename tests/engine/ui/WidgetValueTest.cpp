/*
 * Gives Slider and Image values inside and outside their ranges and checks what they read back.
 * Each test starts its own runtime on a scene that builds nothing and adds bare components to it.
 * The slider is also watched through a listener, to tell stored values from reported ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

testing::RuntimeFixture::Options EmptyScene() {
  return {.buildList = {{"empty", [](Scene&) {}}}};
}

struct SliderCase {
  float min, max;
  bool wholeNumbers;
  float set, expected;
};

TEST(SliderValue, StaysInItsRange) {
  testing::RuntimeFixture game(EmptyScene());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In the reversed range 10 to 0, 5 stays and 20 becomes 10, so the ends are ordered before
  // clamping. NaN reads as the minimum, and 150.5 goes up to 151, where rounding halves to even
  // would give 150.
  const std::vector<SliderCase> cases = {
      {0, 1, false, 0.5f, 0.5f}, {0, 1, false, -1, 0},   {0, 1, false, 2, 1},         {2, 5, false, 0, 2},
      {0, 10, true, 3.4f, 3},    {0, 10, true, 3.6f, 4}, {0, 10, true, 99, 10},       {10, 0, false, 5, 5},
      {10, 0, false, 20, 10},    {0, 1, false, nan, 0},  {0, 300, true, 150.5f, 151},
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.min << ".." << c.max << (c.wholeNumbers ? " whole" : "") << " set " << c.set);
    Slider& slider = game.scene().CreateObject("slider").AddComponent<Slider>();
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.wholeNumbers = c.wholeNumbers;
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
  }
}

TEST(SliderValue, NotifiesOnlyRealChangesAndFollowsANarrowedRange) {
  testing::RuntimeFixture game(EmptyScene());
  Slider& slider = game.scene().CreateObject("slider").AddComponent<Slider>();
  slider.maxValue = 100;
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&changes](float v) { changes.push_back(v); });
  slider.SetValue(40);
  slider.SetValue(40);
  slider.SetValue(200);
  slider.SetValueWithoutNotify(10);
  // The repeated 40 adds no entry, 200 is reported as the clamped 100, and the silent 10 is
  // missing.
  EXPECT_EQ(changes, (std::vector<float>{40, 100}));
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.1f);
  // No setter follows: value() itself must bring the 10 down to 5.
  slider.maxValue = 5;
  EXPECT_FLOAT_EQ(slider.value(), 5);
}

TEST(ImageFill, IsClampedToZeroToOne) {
  testing::RuntimeFixture game(EmptyScene());
  Image& image = game.scene().CreateObject("bar").AddComponent<Image>();
  EXPECT_EQ(image.fillAmount(), 1);
  // NaN fails every ordered comparison, so a plain clamp can let it through; here it must become
  // 0.
  const float inf = std::numeric_limits<float>::infinity();
  const std::pair<float, float> cases[] = {{-1, 0}, {0, 0},   {0.3f, 0.3f}, {1, 1},
                                           {2, 1},  {inf, 1}, {-inf, 0},    {std::nanf(""), 0}};
  for (const auto& [set, expected] : cases) {
    image.SetFillAmount(set);
    EXPECT_FLOAT_EQ(image.fillAmount(), expected) << "set " << set;
  }
}

}  // namespace
}  // namespace engine
