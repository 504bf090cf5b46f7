/*
 * Filters what enters the trigger, then overwrites the runner's velocity and the world's gravity.
 */
#include "game/track/Onhaveitemgiay.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/Playermuving.h"

namespace game {

void Onhaveitemgiay::OnTriggerEnter(const engine::Collision& other) {
  if (other.tag == "coin" || other.tag == tag() || !Playermuving::isplay) return;
  Playermuving* runner = Playermuving::player.get();
  if (!runner || !runner->rb) {
    engine::Log::Write("Onhaveitemgiay: no runner body to throw up");
    return;
  }
  // Replaces the whole velocity, so sideways and forward speed drop to 0 as well. Rising at 5
  // against a pull of 15, the body peaks after about 0.33 s.
  runner->rb->SetVelocity({0, kUpSpeed, 0});
  engine::Physics::SetGravity({0, kGravity, 0});
}

}  // namespace game
