#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Turns its object during a run by fixed degrees every frame (a decoration, so its pace follows
/// the frame rate).
class Rotater : public engine::Behaviour {
 public:
  /// Degrees per frame about the object's own axes.
  float x = 0;
  float y = 0;
  float z = 0;

  void Update() override;
};

}  // namespace game
