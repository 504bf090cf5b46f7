#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
bool Drawable(const MeshRenderer& r) {
  return r.mesh && r.material && !r.mesh->indices().empty();
}
}  // namespace

void RenderList::Build(const Camera& camera, float aspect) {
  opaque_.clear();
  transparent_.clear();
  visibleBounds_ = Bounds{};
  const Mat4 view = camera.viewMatrix();
  const Frustum frustum(camera.projectionMatrix(aspect) * view);
  const Vec3 eye = camera.transform().position();
  const Vec3 forward = camera.transform().forward();
  for (const MeshRenderer* r : MeshRenderer::live()) {
    if (!Drawable(*r)) continue;
    const Mat4& model = r->transform().localToWorldMatrix();
    const Bounds box = r->mesh->bounds().Transformed(model);
    if (!frustum.Intersects(box)) continue;
    const Vec3 centre = box.center();
    const float limit = camera.cullDistance(r->gameObject().layer);
    if (glm::length(centre - eye) > limit) continue;
    const Item item{r, model, box, glm::dot(centre - eye, forward)};
    (r->material->transparent() ? transparent_ : opaque_).push_back(item);
    visibleBounds_.Encapsulate(box.min);
    visibleBounds_.Encapsulate(box.max);
  }
  // Opaque: near first, so that the depth test spares the shading of what is hidden (on a software
  // rasteriser shading costs far more than the state changes this order brings).
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void RenderList::BuildShadowCasters(const Mat4& lightWorldToClip) {
  shadowCasters_.clear();
  const Frustum frustum(lightWorldToClip);
  for (const MeshRenderer* r : MeshRenderer::live()) {
    if (!Drawable(*r) || !r->castShadows || r->material->transparent()) continue;
    if (r->material->shading == Material::Shading::Unlit) continue;
    const Mat4& model = r->transform().localToWorldMatrix();
    const Bounds box = r->mesh->bounds().Transformed(model);
    if (!frustum.Intersects(box)) continue;
    shadowCasters_.push_back({r, model, box, 0});
  }
  std::sort(shadowCasters_.begin(), shadowCasters_.end(),
            [](const Item& a, const Item& b) { return a.renderer->mesh < b.renderer->mesh; });
}

}  // namespace engine
