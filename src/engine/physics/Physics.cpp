/*
 * Forwards the gravity calls to the current PhysicsWorld, so a runtime must be running.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec3 Physics::gravity() {
  return PhysicsWorld::Current().gravity();
}

void Physics::SetGravity(Vec3 gravity) {
  PhysicsWorld::Current().SetGravity(gravity);
}

}  // namespace engine
