/*
 * Holds the constant colours that the prop meshes take as vertex colours. Those meshes are built
 * once and kept, so a colour is settled as soon as a mesh using it exists. Every alpha is 1.
 */
#pragma once
#include "engine/core/Math.h"

namespace game {

/// The game's colours (display RGB). Few, saturated and far apart, so that every kind of object
/// reads at a glance on a small screen: trains red and blue, barriers striped, coins gold, each
/// power-up its own hue.
struct Palette {
  using Vec4 = engine::Vec4;
  static constexpr Vec4 kWhite{0.96f, 0.96f, 0.94f, 1};
  // Being above zero, it can still be lightened by scaling: doubled for the jetpack's nozzles it
  // gives (0.20, 0.20, 0.24).
  static constexpr Vec4 kBlack{0.10f, 0.10f, 0.12f, 1};
  static constexpr Vec4 kGravel{0.62f, 0.57f, 0.52f, 1};
  // Also colours the tree's trunk, so a change here shows there too.
  static constexpr Vec4 kSleeper{0.45f, 0.30f, 0.20f, 1};
  static constexpr Vec4 kRail{0.72f, 0.74f, 0.78f, 1};
  static constexpr Vec4 kConcrete{0.78f, 0.76f, 0.72f, 1};
  static constexpr Vec4 kBrick{0.74f, 0.38f, 0.28f, 1};
  // The tree's large lower crown uses this; the smaller upper one has its own darker green.
  static constexpr Vec4 kGrass{0.40f, 0.66f, 0.30f, 1};
  static constexpr Vec4 kTrainRed{0.86f, 0.18f, 0.16f, 1};
  static constexpr Vec4 kTrainBlue{0.16f, 0.40f, 0.80f, 1};
  static constexpr Vec4 kTrainCream{0.95f, 0.90f, 0.74f, 1};
  static constexpr Vec4 kWindow{0.22f, 0.32f, 0.42f, 1};
  // Shared beyond the barriers: the bridge's parapets use it as well.
  static constexpr Vec4 kBarrierRed{0.92f, 0.16f, 0.14f, 1};
  // Also the stripe across the train's nose and the flash on the sneakers.
  static constexpr Vec4 kBarrierYellow{0.98f, 0.80f, 0.10f, 1};
  static constexpr Vec4 kBarrierBlue{0.14f, 0.36f, 0.86f, 1};
  static constexpr Vec4 kGold{1.00f, 0.78f, 0.12f, 1};
  static constexpr Vec4 kGoldDark{0.85f, 0.55f, 0.05f, 1};
  static constexpr Vec4 kMagnetRed{0.90f, 0.10f, 0.12f, 1};
  // The magnet's tips and the jetpack's tanks share it.
  static constexpr Vec4 kSilver{0.80f, 0.82f, 0.86f, 1};
  static constexpr Vec4 kSneakerGreen{0.20f, 0.85f, 0.30f, 1};
  static constexpr Vec4 kDoublePurple{0.62f, 0.22f, 0.90f, 1};
  static constexpr Vec4 kJetOrange{1.00f, 0.50f, 0.08f, 1};
  static constexpr Vec4 kRocketRed{0.95f, 0.15f, 0.35f, 1};
  static constexpr Vec4 kBoardCyan{0.10f, 0.85f, 0.90f, 1};
  static constexpr Vec4 kBoardPink{1.00f, 0.35f, 0.70f, 1};
  static constexpr Vec4 kKeyBlue{0.25f, 0.70f, 1.00f, 1};
  static constexpr Vec4 kBoxViolet{0.45f, 0.20f, 0.75f, 1};
  static constexpr Vec4 kSkin{0.96f, 0.76f, 0.60f, 1};
  static constexpr Vec4 kSkinDark{0.62f, 0.42f, 0.30f, 1};
  static constexpr Vec4 kBear{0.55f, 0.36f, 0.20f, 1};
  static constexpr Vec4 kGuardNavy{0.12f, 0.18f, 0.36f, 1};
  static constexpr Vec4 kPole{0.40f, 0.38f, 0.36f, 1};
};

}  // namespace game
