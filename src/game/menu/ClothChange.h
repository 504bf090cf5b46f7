#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// A character model's outfit in the main menu: outfits are textures of the material the character is
/// drawn with everywhere, previewed on a second material first.
class ClothChange : public engine::Behaviour {
 public:
  /// The character's own material, and the preview material.
  std::shared_ptr<engine::Material> playerMaterial, dummayMaterial;
  /// The model's parts.
  std::vector<engine::Handle<engine::MeshRenderer>> meshRenderer;
  /// The outfit being previewed.
  int clothIndex = 0;

  /// The preview starts from the current outfit: the model is drawn with the preview material.
  void ActiveForChange();
  /// The previewed outfit becomes the character's own: the model is drawn with its material again.
  void SelectChange();

 private:
  void DrawWith(const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
