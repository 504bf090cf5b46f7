#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

/// The camera rig: follows the runner and carries the camera's anchor point.
class Perencamera : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<Perencamera> managerscen;

  /// Height of the anchor above the followed object, in units; the runner sets 2 or 0 on contacts.
  float height = 0;

  void Start() override;
};

}  // namespace game
