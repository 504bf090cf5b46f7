#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// The in-run display's leading zeros: while a run is played it rewrites the score text to at least
/// six digits and the coin text to at least five, every frame (the display writes plain numbers
/// every physics step).
class autoscale : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<autoscale> atsc;

  /// The score and coin texts of the in-run display.
  engine::Handle<engine::Text> distance, valuecointxt;

  void Start() override;
  void Update() override;
  /// Adds the zeros now (also when the game pauses).
  void toscale();

  /// One rewrite of each rule, by the text's length: the score gets "0000" under 3 characters,
  /// "000" at 3, "00" at 4, "0" at 5; the coins "000" under 2, "00" at 2, "0" at 3 or 4.
  static std::string WithScoreZeros(std::string_view shown);
  static std::string WithCoinZeros(std::string_view shown);
};

}  // namespace game
