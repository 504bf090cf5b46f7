#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/UiBatch.h"

namespace engine {
namespace {

struct Covered {
  float area = 0;
  Vec2 min{1e9f};
  Vec2 max{-1e9f};
};

Covered Cover(const UiBatch& batch) {
  Covered c;
  const auto& v = batch.vertices();
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vec2 a = v[i].position, b = v[i + 1].position, d = v[i + 2].position;
    c.area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    for (const Vec2 p : {a, b, d}) {
      c.min = glm::min(c.min, p);
      c.max = glm::max(c.max, p);
    }
  }
  return c;
}

// Every fill method shows `amount` of the rectangle, starting where it should.
TEST(UiBatch, FillsCoverTheirShareFromTheirStart) {
  const Rect rect{100, 50, 200, 80};
  struct Case {
    Image::FillMethod method;
    float amount;
    Vec2 min, max;  // bounds of what is covered
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0.25f, {100, 50}, {150, 130}},
      {Image::FillMethod::Vertical, 0.5f, {100, 50}, {300, 90}},
      // Clockwise from the top, by angle: a quarter is the top-right quarter, half the right half
      // (whole eighths, where angle and area agree).
      {Image::FillMethod::Radial360, 0.25f, {200, 90}, {300, 130}},
      {Image::FillMethod::Radial360, 0.5f, {200, 50}, {300, 130}},
      {Image::FillMethod::Radial360, 0.875f, {100, 50}, {300, 130}},
      {Image::FillMethod::Radial360, 1.0f, {100, 50}, {300, 130}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " amount " << c.amount);
    UiBatch batch;
    batch.AddFill(7, rect, Vec4(1), c.method, c.amount);
    const Covered covered = Cover(batch);
    EXPECT_NEAR(covered.area, rect.width * rect.height * c.amount, 1.0f);
    EXPECT_NEAR(covered.min.x, c.min.x, 0.01f);
    EXPECT_NEAR(covered.min.y, c.min.y, 0.01f);
    EXPECT_NEAR(covered.max.x, c.max.x, 0.01f);
    EXPECT_NEAR(covered.max.y, c.max.y, 0.01f);
    // The picture stays in place: texture coordinates follow the cut.
    for (const UiBatch::Vertex& v : batch.vertices()) {
      EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-4f);
      EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-4f);
    }
  }
}

TEST(UiBatch, AnEmptyFillDrawsNothing) {
  UiBatch batch;
  batch.AddFill(7, {0, 0, 10, 10}, Vec4(1), Image::FillMethod::Radial360, 0);
  batch.AddFill(7, {0, 0, 0, 10}, Vec4(1), Image::FillMethod::Horizontal, 1);
  EXPECT_TRUE(batch.vertices().empty());
  EXPECT_TRUE(batch.runs().empty());
}

// Consecutive shapes with one texture and clip are one draw; a change of either starts another.
TEST(UiBatch, RunsSplitOnTextureAndClip) {
  UiBatch batch;
  const Rect r{0, 0, 10, 10};
  batch.AddQuad(1, r, {0, 0}, {1, 1}, Vec4(1));
  batch.AddFill(1, r, Vec4(1), Image::FillMethod::Radial360, 0.3f);
  batch.AddQuad(2, r, {0, 0}, {1, 1}, Vec4(1));
  batch.SetClip(true, {0, 0, 5, 5});
  batch.AddQuad(2, r, {0, 0}, {1, 1}, Vec4(1));
  ASSERT_EQ(batch.runs().size(), 3u);
  EXPECT_EQ(batch.runs()[0].texture, 1u);
  EXPECT_EQ(batch.runs()[0].count, static_cast<int>(batch.vertices().size()) - 12);
  EXPECT_FALSE(batch.runs()[1].clipped);
  EXPECT_TRUE(batch.runs()[2].clipped);
  batch.Clear();
  EXPECT_TRUE(batch.runs().empty());
}

}  // namespace
}  // namespace engine
