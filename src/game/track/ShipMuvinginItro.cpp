/*
 * Start picks the direction from the object's name, and Update drives the object and wraps its x.
 */
#include "game/track/ShipMuvinginItro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ShipMuvinginItro::Start() {
  if (gameObject().name == "Shipmuvingright") speed = -10;
  if (gameObject().name == "Shipmuvingleft") speed = 10;
}

void ShipMuvinginItro::Update() {
  engine::Transform& t = transform();
  t.Translate({0, 0, speed * engine::Time::deltaTime()});
  const engine::Vec3 p = t.position();
  // Subtracting a fixed distance keeps any overshoot: x 10.3 becomes -89.7, not -90.
  if (p.x >= kWrapX) t.SetPosition({p.x - kWrapBack, p.y, p.z});
}

}  // namespace game
