#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class SwipeControls;

/// The pause controller of the play scene: pausing a run, resuming it through the 3-2-1 countdown,
/// and the settings panel opened from the pause panel.
class inthepanelpause : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<inthepanelpause> pauses;
  /// The time scale saved when pausing, given back when the countdown ends.
  static float datatime;
  /// The settings panel was opened from the pause panel.
  static bool ispause;
  /// The chaser holds on for 3 s more while it is set; nothing sets it.
  static bool fixFlylong;

  /// The pause panel, the in-run power-up display, the start screen and its settings panel, the
  /// start screen's controls hidden while settings are opened from a pause (those the scene has),
  /// and the resume countdown.
  engine::Handle<engine::GameObject> panelpause, panelshowitem, panelmain, panelseting;
  engine::Handle<engine::GameObject> btnMe, btnbuyvan, btnsetinginthemain, btnopenshopinthemain, tabplaymain;
  engine::Handle<engine::GameObject> showtextwhait;
  /// The swipe input, off while the run is paused.
  engine::Handle<SwipeControls> swipe;
  /// The pause's interstitial was asked for in this scene.
  bool ads = false;

  void Start() override;

  /// The pause button (also the application pausing or resuming during a run): refused at a pace of
  /// 10 or less and during the resume countdown.
  void pause();
  /// The pause panel's resume: the countdown runs, and its end gives the time scale back.
  void Resume();
  void OnenMenuSetting();
  void closemenuseting();
};

}  // namespace game
