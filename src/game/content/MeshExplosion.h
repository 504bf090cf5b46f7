#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Breaks its object's model apart when told to explode: the mesh of the object's renderer is cut
/// into up to eight pieces (one per octant around the mesh's centre) that fly outwards and upwards,
/// tumble, fall, shrink and are gone after `lifetime`. The pieces are objects of their own, so the
/// exploding object may be hidden at once. Effects draw no random numbers: the game's sequence
/// stays the same whether or not something explodes.
class MeshExplosion : public engine::Behaviour {
 public:
  /// Outward speed of the pieces, metres per second.
  float speed = 6;
  /// Upward speed added to every piece, metres per second.
  float lift = 5;
  /// Seconds until the pieces are gone.
  float lifetime = 1.2f;

  /// Does nothing for an object without a renderer showing a mesh.
  void Explode();
};

}  // namespace game
