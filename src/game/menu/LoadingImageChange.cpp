/*
 * Sets the bar to zero on every enable, if there is one.
 */
#include "game/menu/LoadingImageChange.h"

#include "engine/ui/Slider.h"

namespace game {

void LoadingImageChange::OnEnable() {
  if (engine::Slider* bar = fillImage.get()) bar->SetValue(0);
}

}  // namespace game
