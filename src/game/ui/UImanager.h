#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace game {

/// The play scene's interface controller. Its run-wide values are static because the runner, the
/// input and the power-ups write them without holding the interface.
class UImanager : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<UImanager> uimanager;
  /// Score of the current run. Written only by the runner; 0 at scene start.
  static int distanceValue;
  /// Coins collected in the current run; 0 at scene start.
  static int coin;
  /// The player may mount a hoverboard by double tap; true from scene start.
  static bool getvan;

  /// A death may open the save-me offer; cleared while one death is being handled.
  bool alowcall = true;
  /// Deaths of this run so far.
  int checkthedie = 0;
  /// The hoverboard bar may end the hoverboard when it runs out (false while a new board replaces it).
  bool alowdelay = true;
  /// The score at which the pace next rises; the camera rig sets the first threshold as play starts.
  int coinforuplv = 1000;

  void Start() override;

  /// The runner died (perhaps reported twice for one death): the first-game mark and the best score
  /// are stored; the save-me offer opens once per death.
  void Lost();

  /// Power-up timer bars, ticking every 0.1 s of scaled time; the arguments are ignored, the
  /// lengths come from the stored upgrade levels. Each sets its power-up's flag and, when it runs
  /// out, tells the runner to end it; a second pickup while one runs starts a fresh full bar.
  engine::Routine delayslideritem(int value, std::string nameitem);
  engine::Routine delayslideritemhut(int value);
  engine::Routine delayslideritemx2(int value);
  engine::Routine delayslideritemgiay(int value);
  engine::Routine delayslideritembay(int value);
  /// Bar length in ticks for upgrade level `value`: value × 30 + 100.
  static int Getvalueslider(int value);

 private:
  /// The magnet, double-coins and sneakers bars: `flag` is the power-up's, `item` the name the
  /// runner ends it by, `level` its stored upgrade level.
  engine::Routine TimedBar(bool* flag, std::string item, int level, int which);
};

}  // namespace game
