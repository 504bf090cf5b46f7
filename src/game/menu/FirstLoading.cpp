/*
 * Start launches one routine that waits, then uses the stored TimeLine flag to choose between menu
 * and intro, and finally switches its own object off.
 */
#include "game/menu/FirstLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/menu/MainMenuController.h"
#include "game/ui/StoredKeys.h"

namespace game {

namespace {
// An empty handle is skipped.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

void FirstLoading::Start() {
  StartRoutine(Enter());
}

engine::Routine FirstLoading::Enter() {
  co_await engine::WaitForSeconds(kWait);
  engine::SettingsStore& store = engine::SettingsStore::Current();
  if (store.GetInt(storedkey::TimeLine) == 1) {
    Show(mainMenu, true);
    Show(upBar, true);
    if (auto* menu = gameObject().scene().FindObjectOfType<MainMenuController>()) menu->SetEnabled(true);
    engine::Log::Write("Menu: shown");
  } else {
    // Saved before the intro is shown, so quitting halfway through still counts as having seen it.
    store.SetInt(storedkey::TimeLine, 1);
    store.Save();
    Show(timeLine, true);
    Show(mainMenu, false);
    Show(mainCamera, false);
    engine::Log::Write("Menu: the intro plays");
  }
  gameObject().SetActive(false);
}

}  // namespace game
