/*
 * Compares the stored mode, read afresh on each call, with the two campaign names; the match is
 * exact and case-sensitive.
 */
#include "game/modes/CampaignMode.h"

#include <string>

#include "engine/store/SettingsStore.h"
#include "game/ui/StoredKeys.h"

namespace game {

bool CampaignMode() {
  const std::string mode = engine::SettingsStore::Current().GetString(storedkey::Mode);
  return mode == modename::Distance || mode == modename::Rescue;
}

}  // namespace game
