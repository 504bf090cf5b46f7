#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

/// Which power-ups are active: static flags read and written by the runner, the run display, the
/// lost screen and the head-start button.
class Manageritem : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<Manageritem> mngitem;
  /// Super sneakers active.
  static bool giay;
  /// Double coins active.
  static bool x2coin;
  /// Coin magnet active.
  static bool hutcoin;
  /// Short jetpack active.
  static bool baycoin;
  /// Hoverboard active.
  static bool van;
  /// Long jetpack flight active.
  static bool baylongcoin;
  /// A mystery box was picked up in this run (opened at the lost screen).
  static bool box;
  /// The long jetpack came from a bought head start.
  static bool usingbayitembuy;

  /// Clears every flag but `box`: power-ups never carry over into a new scene.
  void Awake() override;
  void Start() override;

  /// Clears every flag but `box` (a replay keeps no power-up running).
  void DeleteAllItemWendie();
};

}  // namespace game
