#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// The resume countdown on its own object: shown by the pause panel's resume, it counts 3, 2, 1 on
/// the beats of its animator (which runs in real time, the game being paused), then gives the run its
/// time scale back and hides itself.
class Delaystart : public engine::Behaviour {
 public:
  /// Where the countdown starts.
  static constexpr int kFrom = 3;
  /// The number still to count; kFrom whenever no countdown runs.
  static int delaysecons;

  engine::Handle<engine::Text> delaysecon;

  void OnEnable() override;
  /// An animation event at the end of each beat: shows the number and counts it off; after the last
  /// the run goes on.
  void showdelaytext();
  /// An animation event at the start of each beat: shows the number.
  void Getvalue();
};

}  // namespace game
