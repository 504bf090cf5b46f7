/*
 * Turns the progress of one animator into the look of the splash elements. LateUpdate recomputes
 * the values from that progress and keeps no state, so a disabled or missing animator brings the
 * start look back. An unset handle just skips its own element.
 */
#include "game/scenes/splash/SplashLook.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
/// Eases 0..1 in and out.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
}  // namespace

void SplashLook::LateUpdate() {
  const engine::Animator* playing = animator.get();
  const float t =
      playing && playing->isActiveAndEnabled() ? std::clamp(playing->normalizedTime(), 0.0f, 1.0f) : 0;
  const bool started = playing && playing->isActiveAndEnabled();
  // The title takes the first quarter: t = 0.125 gives 0.5, so half opacity and a scale of 0.85.
  const float appear = started ? Smooth(t / 0.25f) : 0;
  if (engine::RectTransform* name = title.get()) {
    const float scale = 0.7f + 0.3f * appear;
    name->transform().SetLocalScale({scale, scale, 1});
  }
  if (engine::Text* name = titleText.get()) name->color.w = appear;
  // Fades in between 0.3 and 0.5 of the progress.
  if (engine::Text* line = tagline.get()) line->color.w = started ? Smooth((t - 0.3f) / 0.2f) : 0;
  if (engine::RectTransform* carriage = train.get()) {
    carriage->anchoredPosition.x = trainFrom + (trainTo - trainFrom) * Smooth(t);
  }
  if (engine::Slider* loading = bar.get()) loading->SetValueWithoutNotify(t);
}

}  // namespace game
