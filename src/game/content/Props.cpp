#include "game/content/Props.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "game/content/MeshBuilder.h"
#include "game/content/Palette.h"

namespace game {

using engine::Vec3;
using engine::Vec4;
using P = Palette;

namespace {
Vec4 Shade(Vec4 c, float f) {
  return Vec4(Vec3(c) * f, c.w);
}

/// The mesh `build` makes for `length` (at least 1 m), made once per length: the yard's long pieces
/// come in a block's length and a half block's, and squeezing one would squeeze its texture too.
template <class Build>
engine::MeshRef OfLength(std::vector<std::pair<float, engine::MeshRef>>& made, float length, Build build) {
  length = std::max(length, 1.0f);
  for (const auto& [l, mesh] : made) {
    if (l == length) return mesh;
  }
  MeshBuilder b;
  build(b, length);
  made.emplace_back(length, b.Build());
  return made.back().second;
}

// Where the far versions take over: a coin is some 20 pixels across at 35 m on a phone held
// upright, a train's nose some 30 at 60 m; the fog has begun to wash both out.
constexpr float kCoinFarDistance = 35;
constexpr float kSceneryFarDistance = 50;
constexpr float kTrainFarDistance = 60;
}  // namespace

engine::MeshRef Props::TrackBed(float length) {
  static std::vector<std::pair<float, engine::MeshRef>> made;
  return OfLength(made, length, [](MeshBuilder& b, float l) {
    b.Box({7.5f, 0.2f, l}, engine::Vec4(1), Pose({0, 0.1f, l * 0.5f}));
  });
}

engine::MeshRef Props::Rails(float length) {
  static std::vector<std::pair<float, engine::MeshRef>> made;
  return OfLength(made, length, [](MeshBuilder& b, float l) {
    for (float lane : {-2.5f, 0.0f, 2.5f}) {
      for (float x : {-0.75f, 0.75f})
        b.Box({0.12f, 0.16f, l}, P::kRail, Pose({lane + x, 0.28f, l * 0.5f}));
    }
  });
}

engine::MeshRef Props::Train() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    const float length = 20;
    // Wheels and chassis.
    b.Box({1.9f, 0.5f, length - 1}, P::kBlack, Pose({0, 0.55f, 0}));
    for (float z : {-7.5f, -6.0f, 6.0f, 7.5f}) {
      for (float x : {-0.78f, 0.78f})
        b.Cylinder(0.42f, 0.16f, 10, Shade(P::kRail, 0.6f), Pose({x, 0.45f, z}, {0, 0, 90}));
    }
    // Body: red lower half, cream window band, red roof rim, grey roof.
    b.BevelBox({2.3f, 1.3f, length}, 0.12f, P::kTrainRed, Pose({0, 1.45f, 0}));
    b.Box({2.32f, 0.9f, length - 0.4f}, P::kTrainCream, Pose({0, 2.5f, 0}));
    b.BevelBox({2.3f, 0.35f, length}, 0.1f, P::kTrainRed, Pose({0, 3.05f, 0}));
    b.Box({1.6f, 0.12f, length - 1}, Shade(P::kRail, 0.8f), Pose({0, 3.27f, 0}));
    // Windows along both sides.
    for (int i = 0; i < 8; ++i) {
      const float z = -7.7f + 2.2f * static_cast<float>(i);
      for (float x : {-1.17f, 1.17f})
        b.Box({0.04f, 0.6f, 1.5f}, P::kWindow, Pose({x, 2.5f, z}));
    }
    // Cab front: a blue face with a wide windscreen and two lamps, so the train's nose reads head-on.
    for (float side : {-1.0f, 1.0f}) {
      const float z = side * (length * 0.5f + 0.02f);
      b.Box({2.2f, 2.6f, 0.06f}, P::kTrainBlue, Pose({0, 1.95f, z}));
      b.Box({1.7f, 0.75f, 0.08f}, P::kWindow, Pose({0, 2.6f, z}));
      for (float x : {-0.7f, 0.7f})
        b.Cylinder(0.16f, 0.1f, 10, Vec4(1, 0.97f, 0.7f, 1), Pose({x, 1.2f, z}, {90, 0, 0}));
      b.Box({2.0f, 0.18f, 0.1f}, P::kBarrierYellow, Pose({0, 0.9f, z}));
    }
    // From afar: the same colours in plain boxes, the windows one dark band a side.
    MeshBuilder far;
    far.Box({1.9f, 0.5f, length - 1}, P::kBlack, Pose({0, 0.55f, 0}));
    far.Box({2.3f, 1.3f, length}, P::kTrainRed, Pose({0, 1.45f, 0}));
    far.Box({2.32f, 0.9f, length - 0.4f}, P::kTrainCream, Pose({0, 2.5f, 0}));
    far.Box({2.34f, 0.6f, length - 3}, P::kWindow, Pose({0, 2.5f, 0}));
    far.Box({2.3f, 0.35f, length}, P::kTrainRed, Pose({0, 3.05f, 0}));
    for (float side : {-1.0f, 1.0f}) {
      const float z = side * (length * 0.5f + 0.02f);
      far.Box({2.2f, 2.6f, 0.06f}, P::kTrainBlue, Pose({0, 1.95f, z}));
      far.Box({1.7f, 0.75f, 0.08f}, P::kWindow, Pose({0, 2.6f, z}));
    }
    return b.Build({far.Build(), kTrainFarDistance});
  }();
  return mesh;
}

engine::MeshRef Props::SmallBarrier() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    for (float x : {-1.05f, 1.05f}) {
      b.Box({0.14f, 1.0f, 0.14f}, P::kWhite, Pose({x, 0.5f, 0}));
      b.Box({0.5f, 0.08f, 0.5f}, Shade(P::kWhite, 0.7f), Pose({x, 0.04f, 0}));
    }
    // A striped board: alternating red and white blocks.
    for (int i = 0; i < 6; ++i) {
      const float x = -0.875f + 0.35f * static_cast<float>(i);
      b.Box({0.35f, 0.42f, 0.1f}, i % 2 ? P::kWhite : P::kBarrierRed, Pose({x, 0.72f, 0}));
    }
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::BigBarrier() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    for (float x : {-1.1f, 1.1f}) {
      b.Box({0.2f, 2.2f, 0.2f}, P::kBlack, Pose({x, 1.1f, 0}));
    }
    // Chevron bar at 1.4-2.1 m: yellow and black, too low to run under upright.
    for (int i = 0; i < 8; ++i) {
      const float x = -0.9625f + 0.275f * static_cast<float>(i);
      b.Box({0.275f, 0.7f, 0.14f}, i % 2 ? P::kBlack : P::kBarrierYellow, Pose({x, 1.75f, 0}));
    }
    b.Box({0.5f, 0.5f, 0.16f}, P::kBarrierRed, Pose({0, 2.45f, 0}, {0, 0, 45}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::HighBarrier() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    for (int i = 0; i < 5; ++i) {
      b.Box({2.3f, 0.6f, 0.3f}, i % 2 ? P::kWhite : P::kBarrierBlue,
            Pose({0, 0.3f + 0.6f * static_cast<float>(i), 0}));
    }
    b.Box({2.5f, 0.15f, 0.5f}, P::kBlack, Pose({0, 3.07f, 0}));
    b.Sphere(0.22f, 4, 8, P::kBarrierRed, Pose({0, 3.3f, 0}));
    for (float x : {-1.2f, 1.2f})
      b.Box({0.3f, 0.2f, 1.2f}, P::kBlack, Pose({x, 0.1f, 0}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::Bridge() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    b.Box({12, 0.6f, 3}, P::kConcrete, Pose({0, 4.8f, 0}));
    b.Box({12, 0.9f, 0.15f}, P::kBarrierRed, Pose({0, 5.55f, 1.45f}));
    b.Box({12, 0.9f, 0.15f}, P::kBarrierRed, Pose({0, 5.55f, -1.45f}));
    for (float x : {-5.4f, 5.4f})
      b.Box({1, 4.5f, 2.4f}, Shade(P::kConcrete, 0.85f), Pose({x, 2.25f, 0}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::PowerPole() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    b.Cylinder(0.14f, 7, 8, P::kPole, Pose({0, 3.5f, 0}));
    b.Box({3, 0.16f, 0.16f}, P::kPole, Pose({0, 6.6f, 0}));
    for (float x : {-1.3f, 1.3f})
      b.Cylinder(0.07f, 0.3f, 6, P::kWhite, Pose({x, 6.4f, 0}));
    b.Box({0.5f, 0.2f, 0.5f}, Shade(P::kConcrete, 0.8f), Pose({0, 0.1f, 0}));
    MeshBuilder far;
    far.Box({0.26f, 7, 0.26f}, P::kPole, Pose({0, 3.5f, 0}));
    far.Box({3, 0.16f, 0.16f}, P::kPole, Pose({0, 6.6f, 0}));
    return b.Build({far.Build(), kSceneryFarDistance});
  }();
  return mesh;
}

engine::MeshRef Props::Coin() {
  static const engine::MeshRef mesh = [] {
    // A twelve-sided rim with a darker face on either side: dozens are in sight at once. From
    // afar, a plain eight-sided one.
    MeshBuilder b;
    b.Cylinder(0.4f, 0.1f, 12, P::kGold, Pose({0, 0, 0}, {90, 0, 0}));
    b.Disc(0.26f, 12, P::kGoldDark, Pose({0, 0, 0.051f}, {90, 0, 0}));
    b.Disc(0.26f, 12, P::kGoldDark, Pose({0, 0, -0.051f}, {-90, 0, 0}));
    MeshBuilder far;
    far.Cylinder(0.4f, 0.1f, 8, P::kGold, Pose({0, 0, 0}, {90, 0, 0}));
    return b.Build({far.Build(), kCoinFarDistance});
  }();
  return mesh;
}

engine::MeshRef Props::Magnet() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    // A U: two red arms joined by a half ring, silver tips pointing down.
    for (int i = 0; i <= 6; ++i) {
      const float a = 3.14159265f * static_cast<float>(i) / 6.0f;
      b.Box({0.24f, 0.24f, 0.24f}, P::kMagnetRed,
            Pose({0.32f * std::cos(a), 0.12f + 0.32f * std::sin(a), 0}));
    }
    for (float x : {-0.32f, 0.32f}) {
      b.Box({0.24f, 0.36f, 0.24f}, P::kMagnetRed, Pose({x, -0.12f, 0}));
      b.Box({0.25f, 0.18f, 0.25f}, P::kSilver, Pose({x, -0.39f, 0}));
    }
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::Sneakers() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    // A high-top trainer shown from the side (toe to +x), so its shape reads from behind the runner:
    // green upper, white sole and toe cap, a wing flash.
    const engine::Mat4 side = Pose({0, 0, 0}, {0, 90, 0});
    b.Box({0.34f, 0.12f, 0.8f}, P::kWhite, side * Pose({0, -0.3f, 0.05f}));
    b.BevelBox({0.32f, 0.3f, 0.62f}, 0.08f, P::kSneakerGreen, side * Pose({0, -0.1f, 0}));
    b.BevelBox({0.32f, 0.38f, 0.32f}, 0.08f, P::kSneakerGreen, side * Pose({0, 0.18f, -0.15f}));
    b.Wedge({0.3f, 0.18f, 0.28f}, P::kWhite, side * Pose({0, -0.15f, 0.35f}));
    b.Box({0.36f, 0.06f, 0.3f}, P::kBarrierYellow, side * Pose({0, 0.05f, -0.05f}, {20, 0, 0}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::DoubleCoins() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    // Two gold coins overlapping on a purple star plate, on its -z face (the one the runner sees).
    b.Cylinder(0.5f, 0.08f, 5, P::kDoublePurple, Pose({0, 0, 0.06f}, {90, 0, 0}));
    b.Cylinder(0.5f, 0.08f, 5, P::kDoublePurple, Pose({0, 0, 0.06f}, {90, 0, 36}));
    b.Cylinder(0.26f, 0.08f, 14, P::kGold, Pose({-0.15f, 0.06f, -0.06f}, {90, 0, 0}));
    b.Cylinder(0.26f, 0.08f, 14, P::kGoldDark, Pose({0.15f, -0.06f, -0.12f}, {90, 0, 0}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::Jetpack() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    // Two silver tanks with orange nozzles and flames, on a harness plate.
    for (float x : {-0.2f, 0.2f}) {
      b.Capsule(0.17f, 0.75f, 8, P::kSilver, Pose({x, 0.05f, 0}));
      b.Cone(0.12f, 0.16f, 0.14f, 8, Shade(P::kBlack, 2), Pose({x, -0.38f, 0}));
      b.Cone(0.12f, 0.0f, 0.3f, 6, P::kJetOrange, Pose({x, -0.6f, 0}, {180, 0, 0}));
    }
    b.Box({0.6f, 0.5f, 0.12f}, P::kJetOrange, Pose({0, 0.1f, -0.18f}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::LongJetpack() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    // A red rocket with white nose and fins: clearly not the twin-tank jetpack.
    b.Cylinder(0.22f, 0.8f, 10, P::kRocketRed, Pose({0, 0, 0}));
    b.Cone(0.22f, 0.0f, 0.4f, 10, P::kWhite, Pose({0, 0.6f, 0}));
    for (int i = 0; i < 3; ++i) {
      b.Wedge({0.05f, 0.35f, 0.3f}, P::kWhite,
              Pose({0, -0.3f, 0}, {0, 120.0f * static_cast<float>(i), 0}) * Pose({0, 0, 0.3f}, {0, 180, 0}));
    }
    b.Cone(0.16f, 0.0f, 0.35f, 6, P::kJetOrange, Pose({0, -0.58f, 0}, {180, 0, 0}));
    b.Cylinder(0.1f, 0.05f, 8, P::kWindow, Pose({0, 0.15f, 0.2f}, {90, 0, 0}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::Hoverboard() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    // The board stood on its tail with the deck towards -z: lying flat it is a sliver seen end-on.
    const engine::Mat4 upright = Pose({0, 0, 0}, {90, 0, 0});
    b.BevelBox({0.5f, 0.1f, 1.3f}, 0.04f, P::kBoardCyan, upright);
    b.Box({0.3f, 0.11f, 0.7f}, P::kBoardPink, upright * Pose({0, -0.01f, 0}));
    for (float z : {-0.45f, 0.45f})
      b.Cylinder(0.12f, 0.06f, 8, P::kBoardPink, upright * Pose({0, 0.08f, z}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::Board() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    b.BevelBox({0.6f, 0.1f, 1.5f}, 0.04f, P::kBoardCyan, Pose({0, 0, 0}));
    b.Box({0.36f, 0.11f, 0.8f}, P::kBoardPink, Pose({0, 0.01f, 0}));
    for (float z : {-0.5f, 0.5f})
      b.Cylinder(0.14f, 0.06f, 8, P::kBoardPink, Pose({0, -0.08f, z}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::Key() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    b.Ring(0.2f, 0.08f, 10, P::kKeyBlue, Pose({0, 0.25f, 0}, {90, 0, 0}));
    b.Box({0.08f, 0.55f, 0.08f}, P::kKeyBlue, Pose({0, -0.2f, 0}));
    b.Box({0.16f, 0.07f, 0.08f}, P::kKeyBlue, Pose({0.1f, -0.38f, 0}));
    b.Box({0.12f, 0.07f, 0.08f}, P::kKeyBlue, Pose({0.08f, -0.24f, 0}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::MysteryBox() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    b.BevelBox({0.7f, 0.7f, 0.7f}, 0.06f, P::kBoxViolet, Pose({0, 0, 0}));
    b.Box({0.72f, 0.72f, 0.16f}, P::kGold, Pose({0, 0, 0}));
    b.Box({0.16f, 0.72f, 0.72f}, P::kGold, Pose({0, 0, 0}));
    for (float a : {-40.0f, 40.0f})
      b.Box({0.3f, 0.1f, 0.18f}, P::kGold, Pose({a > 0 ? 0.12f : -0.12f, 0.42f, 0}, {0, 0, a}));
    return b.Build();
  }();
  return mesh;
}

engine::MeshRef Props::SideWall(float length) {
  static std::vector<std::pair<float, engine::MeshRef>> made;
  return OfLength(made, length, [](MeshBuilder& b, float l) {
    b.Box({0.6f, 3, l}, P::kWhite, Pose({0, 1.5f, l * 0.5f}));
    b.Box({0.8f, 0.2f, l}, Shade(P::kConcrete, 0.8f), Pose({0, 3.1f, l * 0.5f}));
  });
}

engine::MeshRef Props::Building(int floors) {
  // One mesh per height, shared by every block of that height so that they are drawn together.
  static std::array<engine::MeshRef, 12> meshes;
  floors = std::clamp(floors, 1, 12);
  engine::MeshRef& mesh = meshes[static_cast<std::size_t>(floors - 1)];
  if (mesh) return mesh;
  MeshBuilder b;
  const float h = 3.0f * static_cast<float>(floors);
  b.Box({10, h, 10}, P::kWhite, Pose({0, h * 0.5f, 0}));
  b.Box({10.4f, 0.4f, 10.4f}, Shade(P::kConcrete, 0.7f), Pose({0, h + 0.2f, 0}));
  b.Box({1.5f, 1.2f, 1.5f}, Shade(P::kConcrete, 0.6f), Pose({2, h + 1, 2}));
  mesh = b.Build();
  return mesh;
}

engine::MeshRef Props::Tree() {
  static const engine::MeshRef mesh = [] {
    MeshBuilder b;
    b.Cylinder(0.25f, 2, 6, P::kSleeper, Pose({0, 1, 0}));
    b.Sphere(1.6f, 4, 7, P::kGrass, Pose({0, 3.2f, 0}));
    b.Sphere(1.1f, 3, 6, engine::Vec4(0.34f, 0.58f, 0.26f, 1), Pose({0.6f, 4.3f, 0.2f}));
    MeshBuilder far;
    far.Box({0.45f, 2, 0.45f}, P::kSleeper, Pose({0, 1, 0}));
    far.Sphere(1.75f, 3, 6, P::kGrass, Pose({0.15f, 3.5f, 0.05f}));
    return b.Build({far.Build(), kSceneryFarDistance});
  }();
  return mesh;
}

engine::MeshRef Props::Ground(float length) {
  static std::vector<std::pair<float, engine::MeshRef>> made;
  return OfLength(made, length, [](MeshBuilder& b, float l) {
    b.Box({40, 0.2f, l}, P::kWhite, Pose({0, -0.1f, l * 0.5f}));
  });
}

}  // namespace game
