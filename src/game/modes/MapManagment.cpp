/*
 * Repaints the level map from the stored level whenever the component is enabled. OnEnable hands
 * over to Main, which reads the level, gives the buttons their sprites, overrides the current one,
 * then derives both the bar and the percentage from one share.
 */
#include "game/modes/MapManagment.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/LevelTable.h"
#include "game/ui/StoredKeys.h"

namespace game {

void MapManagment::OnEnable() {
  Main();
}

void MapManagment::Main() {
  const int count = static_cast<int>(levelButton.size());
  // The upper bound is count, not count - 1: that value stands for a finished campaign, so
  // indexing by level needs the level < count test first.
  const int level = std::clamp(engine::SettingsStore::Current().GetInt(storedkey::Level), 0, count);
  for (int i = 0; i < count; ++i) {
    engine::Image* button = levelButton[static_cast<std::size_t>(i)].get();
    if (!button) continue;
    button->sprite = i < level ? played : simple;
  }
  if (level < count) {
    if (engine::Image* current = levelButton[static_cast<std::size_t>(level)].get()) {
      current->sprite = black;
      if (auto* animation = current->gameObject().GetComponent<engine::Animator>())
        animation->SetEnabled(true);
    }
  }
  // Past the last button the campaign is complete: a full bar rather than one beyond its end.
  const float share = level < count ? static_cast<float>(level) / leveltable::kLevelCount : 1.0f;
  if (engine::Image* filler = fillerImage.get()) filler->SetFillAmount(share);
  // Level 7 of 30 gives a share of 0.2333, shown as 23%.
  const std::string percentage = std::to_string(static_cast<int>(share * 100)) + "%";
  if (engine::Text* text = percentageText.get()) text->text = percentage;
  engine::Log::Write("Level map: level " + std::to_string(level + 1) + ", " + percentage);
}

}  // namespace game
