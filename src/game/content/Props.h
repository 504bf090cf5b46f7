#pragma once
#include "engine/render/Mesh.h"

namespace game {

/// The low-poly meshes of the railway yard, built once per process and shared. Pivots: on the
/// ground at the object's centre unless said otherwise; forward is +z; lanes are 2.5 m apart.
class Props {
 public:
  /// `length` metres of the bed under the three lanes, 7.5 m wide and 0.2 m high. Pivot at the start,
  /// on the middle lane. Drawn with ContentMaterials::Track(), which paints the gravel and the
  /// sleepers (every 0.8 m) on it: modelled, the sleepers were two thirds of a yard's triangles.
  static engine::MeshRef TrackBed(float length = 80);
  /// The six rails of the three lanes on the bed, two to a lane 1.5 m apart. Pivot as TrackBed's.
  static engine::MeshRef Rails(float length = 80);
  /// A 20 m carriage, 2.3 m wide, roof at 3.2 m: red body, cream band, windows, blue cab stripe.
  static engine::MeshRef Train();
  /// Knee-high striped hurdle (jump over it).
  static engine::MeshRef SmallBarrier();
  /// A yellow-and-black bar on posts at head height (roll under it).
  static engine::MeshRef BigBarrier();
  /// A tall blue-and-white wall panel with a lamp (go around it).
  static engine::MeshRef HighBarrier();
  /// A footbridge over all three lanes, deck underside at 4.5 m.
  static engine::MeshRef Bridge();
  /// A catenary pole 7 m tall with a cross arm.
  static engine::MeshRef PowerPole();
  /// A gold coin, 0.8 m across, facing +z; pivot at its centre. 64 triangles.
  static engine::MeshRef Coin();
  /// The power-ups, about 1 m tall, pivot at their centre: each its own shape and colour.
  static engine::MeshRef Magnet();
  static engine::MeshRef Sneakers();
  static engine::MeshRef DoubleCoins();
  static engine::MeshRef Jetpack();
  static engine::MeshRef LongJetpack();
  static engine::MeshRef Hoverboard();
  static engine::MeshRef Key();
  /// The hoverboard being ridden: 1.5 m long along z, deck on top, pivot at its centre.
  static engine::MeshRef Board();
  static engine::MeshRef MysteryBox();
  /// A side wall `length` metres long from its pivot on, 3 m high, 0.6 m thick (uv for a tiling
  /// texture).
  static engine::MeshRef SideWall(float length = 80);
  /// A block of flats `floors` storeys high (3 m each), 10 m wide and deep.
  static engine::MeshRef Building(int floors);
  /// A round tree about 5 m tall.
  static engine::MeshRef Tree();
  /// The ground beside the track: a flat slab `length` metres long and 40 m wide, pivot at the start.
  static engine::MeshRef Ground(float length = 80);
};

}  // namespace game
