#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Keeps its object when another scene loads. There is no check for a copy made by a later visit of
/// the same scene: each visit adds one.
class DonDestroi : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace game
