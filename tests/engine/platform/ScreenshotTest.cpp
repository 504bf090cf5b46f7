#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/platform/PngFile.h"

namespace engine {
namespace {

struct Rgb {
  int r, g, b;
};

// A screenshot of the showcase scene, checked by coarse regions (fractions of the picture, from the
// top left) and colour families, never by exact pixels.
class Picture {
 public:
  Picture(const std::filesystem::path& file) { pixels_ = PngFile::Read(file, width_, height_); }
  bool loaded() const { return !pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }

  Rgb At(int x, int y) const {
    const std::size_t o = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[o], pixels_[o + 1], pixels_[o + 2]};
  }
  /// Share of the pixels in the region [x0, x1) x [y0, y1) (fractions) that pass `test`.
  double Share(double x0, double y0, double x1, double y1, const std::function<bool(Rgb)>& test) const {
    int hits = 0;
    int all = 0;
    for (int y = static_cast<int>(y0 * height_); y < static_cast<int>(y1 * height_); ++y) {
      for (int x = static_cast<int>(x0 * width_); x < static_cast<int>(x1 * width_); ++x) {
        ++all;
        hits += test(At(x, y));
      }
    }
    return all ? static_cast<double>(hits) / all : 0;
  }
  int DistinctColours() const {
    std::set<int> seen;
    for (std::size_t o = 0; o < pixels_.size(); o += 4) {
      seen.insert(pixels_[o] >> 4 << 8 | pixels_[o + 1] >> 4 << 4 | pixels_[o + 2] >> 4);
    }
    return static_cast<int>(seen.size());
  }

 private:
  std::vector<std::uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
};

bool Sky(Rgb c) {
  return c.b > 170 && c.b > c.r + 25;
}
bool Gold(Rgb c) {
  return c.r > 190 && c.g > 120 && c.g < 230 && c.b < 90 && c.r > c.g;
}
bool Sleeper(Rgb c) {
  return c.r > c.g + 15 && c.g > c.b + 8 && c.r < 170 && c.r > 50;
}
bool Rail(Rgb c) {
  return c.r > 150 && std::abs(c.r - c.b) < 30 && std::abs(c.r - c.g) < 20;
}
bool RunnerShirt(Rgb c) {
  return c.r > 180 && c.g > 60 && c.g < 150 && c.b < 70;
}
bool RunnerTrousers(Rgb c) {
  return c.b > 100 && c.b > c.r + 50 && c.r < 90;
}
bool TextWhite(Rgb c) {
  return c.r > 215 && c.g > 215 && c.b > 215;
}
bool DarkPanel(Rgb c) {
  return c.r < 100 && c.g < 110 && c.b < 130;
}
// Lit or in the shade of a wall.
bool Grass(Rgb c) {
  return c.g > 50 && c.g * 10 > c.r * 12 && c.g * 10 > c.b * 13;
}
bool ButtonGreen(Rgb c) {
  return c.g > 120 && c.g > c.r + 50 && c.g > c.b + 50;
}

/// One folder per test process: the game owns its data folder, so two test runs side by side (the
/// shuffled pass, another checkout's tests) must not share one.
std::filesystem::path ShotFolder() {
  const auto dir =
      std::filesystem::path(::testing::TempDir()) / ("switchyard-shots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

/// A screenshot of the executable run with `arguments` (scene, size, time, script...).
Picture Shoot(const std::string& name, const std::string& arguments) {
  const auto dir = ShotFolder();
  const auto file = dir / (name + ".png");
  std::filesystem::remove(file);
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
                              SWITCHYARD_EXE + "' " + arguments + " --screenshot '" + file.string() +
                              "' --data-dir '" + (dir / ("data-" + name)).string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Picture(file);
}

void ExpectShowcase(const Picture& p, const char* orientation) {
  SCOPED_TRACE(orientation);
  ASSERT_TRUE(p.loaded());
  EXPECT_GT(p.DistinctColours(), 400) << "the picture is nearly blank";
  EXPECT_GT(p.Share(0.42, 0.0, 0.58, 0.1, Sky), 0.8) << "sky at the top";
  EXPECT_GT(p.Share(0.2, 0.85, 0.8, 1.0, Sleeper), 0.15) << "sleepers of the track at the bottom";
  EXPECT_GT(p.Share(0.2, 0.85, 0.8, 1.0, Rail), 0.03) << "rails at the bottom";
  EXPECT_GT(p.Share(0.4, 0.3, 0.6, 0.6, Gold), 0.01) << "coins' gold ahead in the middle lane";
  EXPECT_GT(p.Share(0.4, 0.6, 0.6, 0.85, RunnerShirt), 0.02) << "the runner's orange shirt";
  EXPECT_GT(p.Share(0.4, 0.6, 0.6, 0.9, RunnerTrousers), 0.02) << "the runner's blue trousers";

  // The run display, laid out for 540x960 and scaled with the screen's height: white digits on dark
  // panels in the top corners, a green button with a white label below the score. Text strokes
  // cover part of their box, never all of it.
  const double s = p.height() / 960.0;
  const double w = p.width();
  const double h = p.height();
  const auto region = [&](double x0, double y0, double x1, double y1) {
    return std::array<double, 4>{x0 / w, y0 / h, x1 / w, y1 / h};
  };
  struct Ui {
    const char* what;
    std::array<double, 4> box;
    bool (*background)(Rgb);
  };
  const Ui parts[] = {
      {"coin counter", region(62 * s, 20 * s, 206 * s, 66 * s), DarkPanel},
      {"score", region(w - 214 * s, 20 * s, w - 24 * s, 66 * s), DarkPanel},
      {"button label", region(w - 150 * s, 90 * s, w - 28 * s, 130 * s), ButtonGreen},
  };
  for (const Ui& ui : parts) {
    const auto [x0, y0, x1, y1] = ui.box;
    const double text = p.Share(x0, y0, x1, y1, TextWhite);
    EXPECT_GT(text, 0.06) << "the " << ui.what << "'s text";
    EXPECT_LT(text, 0.6) << "the " << ui.what << " is a block, not text";
    EXPECT_GT(p.Share(x0, y0, x1, y1, ui.background), 0.2) << "the " << ui.what << "'s background";
  }
}

TEST(Screenshot, ShowcasePortrait) {
  ExpectShowcase(Shoot("portrait", "--scene showcase --size 540x960 --at 1"), "portrait 540x960");
}

TEST(Screenshot, ShowcaseLandscape) {
  ExpectShowcase(Shoot("landscape", "--scene showcase --size 1280x720 --at 1"), "landscape 1280x720");
}

// A script drives a screenshot run as it drives a headless one: a run started and a quick flick to
// one side put the runner on that side's lane, and the camera with it, so the grass beside the track
// comes into the bottom corner on that side while the track fills the other.
TEST(Screenshot, AScriptedFlickShowsInThePicture) {
  const auto script = [](const char* name, int toX) {
    const auto file = ShotFolder() / name;
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::fprintf(f, "0.1 key Return\n9.505 press 270 300\n9.505 move %d 300\n9.55 release %d 300\n", toX,
                 toX);
    std::fclose(f);
    return file.string();
  };
  const Picture right =
      Shoot("flick-right", "--scene mainlv --at 10.5 --script '" + script("right.txt", 420) + "'");
  const Picture left =
      Shoot("flick-left", "--scene mainlv --at 10.5 --script '" + script("left.txt", 120) + "'");
  ASSERT_TRUE(right.loaded());
  ASSERT_TRUE(left.loaded());
  const auto grass = [](const Picture& p, double x0, double x1) { return p.Share(x0, 0.6, x1, 0.9, Grass); };
  EXPECT_GT(grass(right, 0.8, 1.0), 0.15) << "after a flick right, grass in the bottom right corner";
  EXPECT_LT(grass(right, 0.0, 0.2), 0.05) << "after a flick right, track in the bottom left corner";
  EXPECT_GT(grass(left, 0.0, 0.2), 0.15) << "after a flick left, grass in the bottom left corner";
  EXPECT_LT(grass(left, 0.8, 1.0), 0.05) << "after a flick left, track in the bottom right corner";
}

}  // namespace
}  // namespace engine
