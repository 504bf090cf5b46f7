#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"

namespace game {

/// A standalone train spawner (nothing else refers to it): a second after it starts it walks 30
/// rows, 8 units apart from `datalocation` on, and on seven of them (0, 5, ... 25 and 29) lays a
/// train of 1, 3 or 5 cars in a random lane.
class Makeship : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<Makeship> instance;

  /// Length of one car along z.
  static constexpr float kCarLength = 8;

  /// A train car.
  engine::Prefab ship;
  /// Where the next car goes.
  engine::Vec3 locationship{0.0f};
  /// Size drawn for the current train: 0, 1 or 2 for 1, 3 or 5 cars.
  int randumlocation = 0;
  /// The lane drawn for the current train: 0 middle, 1 left, 2 right.
  int locationz = 0;
  /// z from which the rows are laid.
  float datalocation = 0;

  void Start() override;

  /// Lays `value` rows after a wait of 1 s.
  engine::Routine inthecreate(int value);
  /// One train at `locationship`'s z, advancing it past the train's cars.
  void randumship();
};

}  // namespace game
