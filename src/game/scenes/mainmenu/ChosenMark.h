#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// The glow under a character model in the menu: shown only under the chosen character (the stored
/// "nowcharacter").
class ChosenMark : public engine::Behaviour {
 public:
  /// The model's name.
  std::string character;

  void Start() override;
};

}  // namespace game
