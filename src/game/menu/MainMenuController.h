#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The main menu: before its first frame it writes the first start's values (once per
/// installation), shows the coins and keys, the characters and the lock mark, and applies the stored
/// sound and quality; its buttons open the mode panel, toggle sound and quality, rate the game, offer
/// a reward and quit; the mode panel's buttons enter the play scene.
class MainMenuController : public engine::Behaviour {
 public:
  /// Memory in megabytes above which the first start picks high quality.
  static constexpr int kHighQualityMegabytes = 3072;
  /// Coins each press of the reward button gives.
  static constexpr int kReward = 400;

  /// The character index shown in the character panel (shared with the outfits).
  static int playeractiveindex;

  /// The object holding the menu music.
  engine::Handle<engine::GameObject> audioManager;
  /// The character models of the menu, in index order; "Character" + index says whether one is
  /// unlocked.
  std::vector<engine::Handle<engine::GameObject>> characters;
  engine::Handle<engine::GameObject> mainMenu;
  /// The mode panel.
  engine::Handle<engine::GameObject> ModeSelection;
  /// The character panel's coins; the top bar's and the reward panel's coins; the keys.
  engine::Handle<engine::Text> coinsText, coinText, coinText2, keyText;
  engine::Handle<engine::GameObject> rewardPanel;
  /// The texts of the sound and quality toggles.
  engine::Handle<engine::Text> soundText, qualityText;
  /// The character panel's two alternative buttons, and the lock mark on the second character.
  engine::Handle<engine::GameObject> lockButton, SelectButton, Lock;
  /// The store page of the game: the address, then the application's package identifier.
  std::string storePageAddress;
  std::string packageIdentifier;

  /// The menu start.
  void Start() override;

  /// Redraws the coin and key texts from the store.
  void UpdateText();

  // Buttons.
  /// Opens the mode panel.
  void Play();
  /// Sound on becomes off and off on; any other stored value is left as it is.
  void ChangeSound();
  /// High quality becomes low and low high.
  void QualitySetting();
  void ExitClick();
  /// Opens the game's store page in the browser.
  void RateUs();
  /// Shows the reward panel while no daily prize was claimed.
  void RewardOpen();
  /// Adds kReward coins, on every press.
  void GiveReward();
  /// The button click.
  void PlayButtonSound();

  // The mode panel.
  /// The endless run, and the campaign: the mode is stored and the play scene loads.
  void InfiniteRun();
  void DistanceRun();
  /// Stores the rescue mode and loads nothing.
  void RescueRun();
  /// Does nothing.
  void EscapeRun();

  // The characters, as far as the menu start shows them.
  /// Shows the first two characters side by side.
  void ActivePlayer();
  /// Shows the lock mark exactly while the second character is locked.
  void MainMenuLocker();
  /// The character panel's buttons for the shown character: select when unlocked, unlock otherwise.
  void LockedPlayer();

 private:
  void WriteFirstStart();
  void ApplySound();
  void ApplyQuality();
};

}  // namespace game
