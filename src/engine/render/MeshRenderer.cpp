/*
 * Keeps the list of enabled mesh renderers that RenderList walks for visible objects and shadow
 * casters.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/LiveList.h"

namespace engine {

namespace {
LiveList<MeshRenderer>& List() {
  static LiveList<MeshRenderer> list;
  return list;
}
}  // namespace

MeshRenderer::~MeshRenderer() {
  List().Remove(liveSlot_);
}
void MeshRenderer::OnEnable() {
  List().Add(*this, liveSlot_);
}
void MeshRenderer::OnDisable() {
  List().Remove(liveSlot_);
}
const std::vector<MeshRenderer*>& MeshRenderer::live() {
  // This is the list itself, so enabling or disabling a renderer changes it under a running loop.
  return List().items();
}

}  // namespace engine
