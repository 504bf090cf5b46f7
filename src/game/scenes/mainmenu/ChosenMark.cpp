/*
 * On start, compares the stored character name with the mark's own and leaves its object active
 * when they match; a choice made later is not followed here.
 */
#include "game/scenes/mainmenu/ChosenMark.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/ui/StoredKeys.h"

namespace game {

void ChosenMark::Start() {
  gameObject().SetActive(engine::SettingsStore::Current().GetString(storedkey::nowcharacter) == character);
}

}  // namespace game
