/*
 * Makes a coin spin, end a flight or fly to the runner. Start finds the child to turn and starts a
 * routine that sets spinning_ after a random delay, and Update acts on that flag each frame.
 * Update tests the flight's end before the magnet, so a coin that ends a flight is never pulled in
 * that frame.
 */
#include "game/track/Chekdestroi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/LogOnce.h"
#include "game/track/Manageritem.h"
#include "game/track/coin.h"

namespace game {

namespace {
// Clamps at `to`, so a large step lands on the target instead of swinging past it; `step` must not
// be negative.
float Towards(float from, float to, float step) {
  return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
}  // namespace

void Chekdestroi::Start() {
  if (!CompareTag("coin")) return;
  rotaychidcoi = transform().Find("Coincon");
  if (!rotaychidcoi) LogOnce("Chekdestroi: \"" + gameObject().name + "\" has no child \"Coincon\" to spin");
  StartRoutine(StartSpinning());
}

engine::Routine Chekdestroi::StartSpinning() {
  // A delay of up to a second per coin keeps neighbouring coins from turning in step.
  co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 1.0f));
  spinning_ = true;
}

void Chekdestroi::Update() {
  const float dt = engine::Time::deltaTime();
  if (spinning_ && rotaychidcoi) rotaychidcoi->Rotate({0, coin::kSpin * dt, 0}, engine::Space::World);
  Playermuving* runner = Playermuving::player.get();
  if (!runner || !CompareTag("coin")) return;

  const engine::Vec3 at = transform().position();
  const engine::Vec3 target = runner->transform().position();
  const std::string& name = gameObject().name;
  if ((name == "coinendtem2" || name == "coinend") && at.z < target.z) {
    // The routine is started on the runner, not on this coin, which is destroyed right after.
    runner->StartRoutine(name == "coinend" ? runner->exitdelaydestroiitem()
                                           : runner->exitdelaydestroiitemlong());
    engine::Destroy(gameObject());
    return;
  }
  if (!Manageritem::hutcoin) return;
  // The z test limits only coins ahead; one behind the runner is still pulled while it is closer
  // than 9.
  if (at.z > target.z + kMagnetAhead || glm::distance(at, target) >= kMagnetRange) return;
  // The pull compounds during a long flight; the cap only keeps it finite (a pause's zero frame
  // time times an infinite speed would put the coin nowhere).
  speed = Manageritem::baylongcoin ? std::min(speed * kLongFlightGrowth, kMaxPull) : kMagnetSpeed;
  // From speed 10, a long flight gives 13 in the first frame and 16.9 in the second.
  Pull(target, dt);
}

void Chekdestroi::Pull(engine::Vec3 target, float dt) {
  engine::Vec3 at = transform().position();
  const float step = speed * dt;
  at.z = Towards(at.z, target.z, 2 * step);
  at.x = Towards(at.x, target.x, step);
  at.y = Towards(at.y, target.y, step);
  transform().SetPosition(at);
}

}  // namespace game
