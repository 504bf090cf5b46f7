#pragma once
// The play scene with its interface at hand, for the run display's tests:
//
//   InterfaceGame game(kEmptyYard, Keys(3));
//   game.StartRun();
//   game.Die();                                   // the runner dies; on until the offer shows
//   game.Click("ontheseleckey");                  // the save-me panel's continue
//   EXPECT_EQ(game.TextOf(game.ui().yourkey), "2");
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"
#include "game/ui/UImanager.h"

namespace game::testing {

/// Store values for a test: keys, coins, the best score, the mode...
inline std::function<void(engine::SettingsStore&)> Stored(std::string key, int value) {
  return [key, value](engine::SettingsStore& s) { s.SetInt(key, value); };
}

class InterfaceGame : public GameFixture {
 public:
  using GameFixture::GameFixture;

  UImanager& ui() const { return *UImanager::uimanager; }
  /// An object of that name is shown (active in the hierarchy).
  bool Shown(std::string_view name) const { return Find(name) != nullptr; }
  static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->text : "<none>"; }

  /// The runner dies where it is; steps until the save-me offer shows.
  void Die() {
    runner().enterthedie();
    if (!StepUntil([this] { return Shown("panelseleckey"); }, 1.0)) {
      throw std::logic_error("no save-me offer after a death");
    }
  }
};

}  // namespace game::testing
