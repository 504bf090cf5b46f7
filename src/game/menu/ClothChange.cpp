/*
 * Copies a texture between the two materials, then draws all parts with the one just written.
 */
#include "game/menu/ClothChange.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void ClothChange::ActiveForChange() {
  // Without both materials nothing changes, neither texture nor renderers.
  if (!playerMaterial || !dummayMaterial) return;
  dummayMaterial->texture = playerMaterial->texture;
  DrawWith(dummayMaterial);
}

void ClothChange::SelectChange() {
  if (!playerMaterial || !dummayMaterial) return;
  playerMaterial->texture = dummayMaterial->texture;
  DrawWith(playerMaterial);
}

// Parts whose handle is empty are skipped.
void ClothChange::DrawWith(const std::shared_ptr<engine::Material>& material) {
  for (const auto& part : meshRenderer) {
    if (engine::MeshRenderer* renderer = part.get()) renderer->material = material;
  }
}

}  // namespace game
