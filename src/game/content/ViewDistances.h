#pragma once

namespace engine {
class Camera;
}

namespace game {

/// How far the yard is drawn. Small things lie on layers that the camera stops drawing short of its
/// far plane (layer 10 is the camera rig's own, drawn within 15 units).
class ViewDistances {
 public:
  /// Coins and power-ups: drawn within 80 m.
  static constexpr int kPickupLayer = 8;
  /// Power poles and trees: drawn within 120 m.
  static constexpr int kDetailLayer = 9;

  /// Sets the distances of both layers on `camera`, and brings its far plane in to the end of the
  /// fog (RenderSettings), beyond which everything has the sky's colour. The other layers' entries
  /// are left as they are.
  static void Apply(engine::Camera& camera);
};

}  // namespace game
