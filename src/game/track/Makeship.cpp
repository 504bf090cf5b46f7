/*
 * Lays trains from a timed routine that walks the rows and calls randumship on chosen ones. Both
 * share locationship: the routine sets its z for each row, and randumship moves it on car by car.
 */
#include "game/track/Makeship.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "game/track/YardGeometry.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<Makeship>, Makeship::instance);

namespace {
/// Rows that get a train.
bool TrainRow(int i) {
  return (i % 5 == 0 && i <= 25) || i == 29;
}
}  // namespace

void Makeship::Start() {
  locationship.z = 40;
  StartRoutine(inthecreate(30));
  instance = this;
}

engine::Routine Makeship::inthecreate(int value) {
  co_await engine::WaitForSeconds(1);
  locationship = {0, 1.6f, 60};
  for (int i = 0; i < value; ++i) {
    // Computed afresh from the row number, so the cars of an earlier train do not shift later
    // rows.
    locationship.z = datalocation + kCarLength * static_cast<float>(i);
    if (TrainRow(i)) randumship();
    co_await engine::WaitForSeconds(0.01f);
  }
  // Row 29 has a train, so this lies past its last car: from 0, one car gives 232 + 8 = 240.
  datalocation = locationship.z;
}

void Makeship::randumship() {
  randumlocation = engine::Random::Range(0, 2);
  engine::Log::Write("cho ra " + std::to_string(randumlocation));
  locationz = engine::Random::Range(0, 2);
  constexpr float kLaneX[3] = {yard::kMiddleLane, yard::kLeftLane, yard::kRightLane};
  locationship.x = kLaneX[locationz];
  if (!ship) {
    engine::Log::Write("Makeship: no train template set");
    return;
  }
  // The count is odd: a draw of 1 gives 3 cars, which take up 24 units.
  const int cars = 2 * randumlocation + 1;
  for (int car = 0; car < cars; ++car) {
    engine::Instantiate(ship, locationship, ship.rotation);
    locationship.z += kCarLength;
  }
}

}  // namespace game
