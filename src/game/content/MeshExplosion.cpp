/*
 * Splits a mesh into groups of whole triangles and sends each off as an object of its own. Explode
 * has Cut sort the triangles by Octant and recentre them, then places every non-empty group where
 * it sat in the model and adds a FlyingPiece, which moves it and ends it. The source mesh is only
 * read.
 */
#include "game/content/MeshExplosion.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/FlyingPiece.h"

namespace game {

namespace {

using engine::Vec3;

constexpr int kPieces = 8;

// One bit per axis: an offset of (2, -1, 3) gives 1 + 4 = 5. An offset of exactly 0 counts as
// negative.
int Octant(Vec3 offset) {
  return (offset.x > 0 ? 1 : 0) | (offset.y > 0 ? 2 : 0) | (offset.z > 0 ? 4 : 0);
}

/// The direction of octant `i` (each axis -1 or +1).
Vec3 OctantDirection(int i) {
  return {(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
}

struct Piece {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Vec3 centre{0.0f};
};

/// The mesh's triangles grouped by the octant of their centroid, each group's vertices relative to
/// the group's centre so that the piece tumbles about itself.
std::array<Piece, kPieces> Cut(const engine::Mesh& mesh) {
  std::array<Piece, kPieces> pieces;
  const Vec3 middle = mesh.bounds().center();
  const auto& vertices = mesh.vertices();
  const auto& indices = mesh.indices();
  // Vertices are copied per triangle rather than shared, so a piece's indices simply count up from
  // 0. A tail of fewer than three indices is ignored.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Vec3 centroid = (vertices[indices[t]].position + vertices[indices[t + 1]].position +
                           vertices[indices[t + 2]].position) /
                          3.0f;
    Piece& piece = pieces[static_cast<std::size_t>(Octant(centroid - middle))];
    for (std::size_t k = 0; k < 3; ++k) {
      piece.indices.push_back(static_cast<std::uint32_t>(piece.vertices.size()));
      piece.vertices.push_back(vertices[indices[t + k]]);
    }
  }
  for (Piece& piece : pieces) {
    if (piece.vertices.empty()) continue;
    engine::Bounds box;
    for (const engine::Vertex& v : piece.vertices)
      box.Encapsulate(v.position);
    piece.centre = box.center();
    for (engine::Vertex& v : piece.vertices)
      v.position -= piece.centre;
  }
  return pieces;
}

}  // namespace

void MeshExplosion::Explode() {
  const auto* renderer = GetComponent<engine::MeshRenderer>();
  // The renderer must still be active, so explode before hiding the object; the model itself is
  // left showing.
  if (!renderer || !renderer->mesh || !renderer->isActiveAndEnabled()) return;
  const engine::Transform& model = transform();
  const Vec3 middle = model.TransformPoint(renderer->mesh->bounds().center());
  std::array<Piece, kPieces> pieces = Cut(*renderer->mesh);
  engine::Scene& scene = gameObject().scene();
  for (int i = 0; i < kPieces; ++i) {
    Piece& piece = pieces[static_cast<std::size_t>(i)];
    if (piece.vertices.empty()) continue;
    engine::GameObject& flying = scene.CreateObject(gameObject().name + " piece");
    flying.layer = gameObject().layer;
    engine::Transform& t = flying.transform();
    t.SetPositionAndRotation(model.TransformPoint(piece.centre), model.rotation());
    // Set before FlyingPiece is added, since its Start takes the current scale as the one to
    // shrink from.
    t.SetLocalScale(model.lossyScale());
    auto mesh = std::make_shared<const engine::Mesh>(std::move(piece.vertices), std::move(piece.indices));
    flying.AddComponent<engine::MeshRenderer>(std::move(mesh), renderer->material);
    Vec3 out = t.position() - middle;
    const float reach = glm::length(out);
    // A piece centred on the model's middle has no outward direction, and dividing by a zero reach
    // would give NaN. Its octant's diagonal, turned with the model, is used instead.
    out = reach > 1e-4f ? out / reach : glm::normalize(model.TransformDirection(OctantDirection(i)));
    // No random draws: each octant tumbles about its own axis at its own pace.
    const Vec3 spin = OctantDirection(i) * (240.0f + 40.0f * static_cast<float>(i));
    // With speed 6 and lift 5, a piece heading out level starts at 6 m/s outwards and 5 m/s
    // upwards.
    flying.AddComponent<FlyingPiece>(out * speed + Vec3(0, lift, 0), spin, lifetime);
  }
}

}  // namespace game
