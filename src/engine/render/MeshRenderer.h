#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a shared mesh with a shared material at its object's transform, while enabled and active.
class MeshRenderer final : public Behaviour {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshRef mesh, MaterialRef material) : mesh(std::move(mesh)), material(std::move(material)) {}
  ~MeshRenderer() override;

  MeshRef mesh;
  MaterialRef material;
  bool castShadows = true;
  bool receiveShadows = true;

  void OnEnable() override;
  void OnDisable() override;

  /// Every renderer that is enabled and active now.
  static const std::vector<MeshRenderer*>& live();

 private:
  int liveSlot_ = -1;
};

}  // namespace engine
