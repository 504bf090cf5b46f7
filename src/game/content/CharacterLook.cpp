/*
 * Holds the fixed colour sets, head styles and scales from which CharacterRig builds each figure.
 * Each function returns a fresh value, so a caller can alter its copy freely. The initialisers are
 * positional: name, skin, hair, shirt, trousers, shoes, head, hat, scale. Swapping two colours
 * still compiles and just paints the wrong part.
 */
#include "game/content/CharacterLook.h"

#include "game/content/Palette.h"

namespace game {

// The cap style draws no hair, so the hair colour here does not show on the built model.
CharacterLook CharacterLook::Boy() {
  return {"nvchinh",
          Palette::kSkin,
          {0.30f, 0.18f, 0.10f, 1},
          {0.95f, 0.45f, 0.10f, 1},
          {0.20f, 0.35f, 0.70f, 1},
          {0.95f, 0.95f, 0.95f, 1},
          Head::Cap,
          {0.90f, 0.12f, 0.14f, 1},
          1.0f};
}

CharacterLook CharacterLook::Girl() {
  return {"nvgirl",
          Palette::kSkinDark,
          {0.12f, 0.08f, 0.06f, 1},
          {0.95f, 0.35f, 0.65f, 1},
          {0.40f, 0.20f, 0.60f, 1},
          {0.98f, 0.85f, 0.20f, 1},
          Head::Ponytail,
          {0.10f, 0.80f, 0.85f, 1},
          0.96f};
}

// Skin, hair and trousers share one fur colour. With bear ears the hat colour paints the muzzle
// and the belly patch.
CharacterLook CharacterLook::Bear() {
  return {"nvgau",        Palette::kBear,           Palette::kBear, {0.20f, 0.70f, 0.40f, 1},
          Palette::kBear, {0.30f, 0.20f, 0.12f, 1}, Head::BearEars, {0.75f, 0.55f, 0.38f, 1},
          1.05f};
}

// The guard hat also makes the rig add a belt and badge, and uses the hair colour for a strip low
// on the face.
CharacterLook CharacterLook::Guard() {
  return {"chaser",
          Palette::kSkin,
          {0.35f, 0.30f, 0.28f, 1},
          Palette::kGuardNavy,
          {0.15f, 0.16f, 0.22f, 1},
          Palette::kBlack,
          Head::GuardHat,
          Palette::kGuardNavy,
          1.1f};
}

CharacterLook CharacterLook::Siren() {
  return {"siren",
          Palette::kSkin,
          {0.20f, 0.14f, 0.10f, 1},
          {0.20f, 0.45f, 0.85f, 1},
          Palette::kGuardNavy,
          Palette::kBlack,
          Head::GuardHat,
          {0.12f, 0.16f, 0.30f, 1},
          0.95f};
}

// The hat colour paints the band of the ponytail style; matching the hair makes it blend in.
CharacterLook CharacterLook::Granny() {
  return {"granny",
          Palette::kSkin,
          {0.86f, 0.86f, 0.88f, 1},
          {0.55f, 0.25f, 0.55f, 1},
          {0.35f, 0.30f, 0.45f, 1},
          {0.40f, 0.25f, 0.18f, 1},
          Head::Ponytail,
          {0.86f, 0.86f, 0.88f, 1},
          0.92f};
}

// At 1.3 the 1.75 m rig stands about 2.28 m tall.
CharacterLook CharacterLook::Monster() {
  return {"monster",
          {0.45f, 0.78f, 0.32f, 1},
          {0.20f, 0.45f, 0.15f, 1},
          {0.50f, 0.22f, 0.60f, 1},
          {0.30f, 0.18f, 0.40f, 1},
          {0.20f, 0.45f, 0.15f, 1},
          Head::BearEars,
          {0.20f, 0.45f, 0.15f, 1},
          1.3f};
}

CharacterLook CharacterLook::Teacher() {
  return {"teacher",
          Palette::kSkin,
          {0.25f, 0.16f, 0.10f, 1},
          {0.85f, 0.20f, 0.25f, 1},
          {0.18f, 0.18f, 0.22f, 1},
          Palette::kBlack,
          Head::Ponytail,
          {0.25f, 0.16f, 0.10f, 1},
          1.0f};
}

}  // namespace game
