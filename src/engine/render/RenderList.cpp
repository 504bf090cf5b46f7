/*
 * Turns the live renderers into sorted draw lists. Build culls them against the camera, picks far
 * versions and decides shadow reception, then sorts the opaque ones and cuts them into runs.
 * BuildShadowCasters makes a separate pass for the light's view. Items hold plain pointers to
 * renderers and their meshes, so the lists are valid only while those stay alive.
 */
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

// Must compare the same keys as the opaque sort in Build, or members of a run would not lie side
// by side.
bool SameOpaqueRun(const RenderList::Item& a, const RenderList::Item& b) {
  return *a.mesh == *b.mesh && a.renderer->material == b.renderer->material &&
         a.receivesShadows == b.receivesShadows;
}

/// Cuts `items` (sorted so that members of a run are adjacent) into runs.
template <class Same>
void CutRuns(const std::vector<RenderList::Item>& items, std::vector<RenderList::Run>& runs, Same same) {
  runs.clear();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (runs.empty() || !same(items[runs.back().first], items[i])) {
      runs.push_back({i, 1});
    } else {
      ++runs.back().count;
    }
  }
}
}  // namespace

void RenderList::Build(const Camera& camera, float aspect, const Mat4* shadowWorldToClip) {
  opaque_.clear();
  transparent_.clear();
  visibleBounds_ = Bounds{};
  const Mat4 view = camera.viewMatrix();
  const Frustum frustum(camera.projectionMatrix(aspect) * view);
  // The identity matrix only fills in when there is no shadow map; the pointer is checked before
  // this volume is used.
  const Frustum shadowVolume(shadowWorldToClip ? *shadowWorldToClip : Mat4(1));
  const Vec3 eye = camera.transform().position();
  const Vec3 forward = camera.transform().forward();
  for (const MeshRenderer* r : MeshRenderer::live()) {
    if (!Drawable(*r)) continue;
    const Mat4& model = r->transform().localToWorldMatrix();
    const Bounds box = r->mesh->bounds().Transformed(model);
    if (!frustum.Intersects(box)) continue;
    // Culled when wholly beyond its layer's distance: a long stretch of track whose near end is in
    // sight stays, however far its centre.
    const Vec3 nearest = glm::clamp(eye, box.min, box.max);
    // With a cull distance of 100, a box reaching from 20 to 300 metres stays and one starting at
    // 120 goes. With the eye inside the box the distance is 0.
    if (glm::length(nearest - eye) > camera.cullDistance(r->gameObject().layer)) continue;
    const Vec3 centre = box.center();
    const float distance = glm::length(centre - eye);
    const MeshRef* mesh = &r->mesh;
    // Follows the chain of far versions: with steps at 40 and 100 metres, a centre at 60 takes the
    // first and one at 120 the second.
    while ((*mesh)->far().mesh && distance > (*mesh)->far().distance)
      mesh = &(*mesh)->far().mesh;
    const bool receives = r->receiveShadows && shadowWorldToClip && shadowVolume.Intersects(box);
    const Item item{r, mesh, model, box, glm::dot(centre - eye, forward), receives};
    (r->material->transparent() ? transparent_ : opaque_).push_back(item);
    visibleBounds_.Encapsulate(box.min);
    visibleBounds_.Encapsulate(box.max);
  }
  // Opaque: near first, so that the depth test spares the shading of what is hidden (on a software
  // rasteriser shading costs far more than the state changes this order brings). Members of a run
  // are drawn together, where the nearest of them comes.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    // The order of the pointers means nothing in itself; it only brings equal meshes together.
    // Depth comes last, so that each run starts with its nearest member, which the sort of the
    // runs relies on.
    if (*a.mesh != *b.mesh) return *a.mesh < *b.mesh;
    const MeshRenderer& ra = *a.renderer;
    const MeshRenderer& rb = *b.renderer;
    if (ra.material != rb.material) return ra.material < rb.material;
    if (a.receivesShadows != b.receivesShadows) return a.receivesShadows < b.receivesShadows;
    return a.depth < b.depth;
  });
  CutRuns(opaque_, opaqueRuns_, SameOpaqueRun);
  std::sort(opaqueRuns_.begin(), opaqueRuns_.end(), [&](const Run& a, const Run& b) {
    const float da = opaque_[a.first].depth;
    const float db = opaque_[b.first].depth;
    return da != db ? da < db : a.first < b.first;
  });
  scratch_.clear();
  // Copies the runs out in their new order and renumbers them: if {3, 2} now comes before {0, 3},
  // they become {0, 2} and {2, 3}.
  for (Run& run : opaqueRuns_) {
    const int first = static_cast<int>(scratch_.size());
    scratch_.insert(scratch_.end(), opaque_.begin() + run.first, opaque_.begin() + run.first + run.count);
    run.first = first;
  }
  opaque_.swap(scratch_);
  // Blending needs far items drawn first, so these are not gathered into runs.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

void RenderList::BuildShadowCasters(const Mat4& lightWorldToClip) {
  shadowCasters_.clear();
  const Frustum frustum(lightWorldToClip);
  // Walks all live renderers, not just the visible ones, since an object outside the view can
  // throw a shadow into it.
  for (const MeshRenderer* r : MeshRenderer::live()) {
    if (!Drawable(*r) || !r->castShadows || r->material->transparent()) continue;
    if (r->material->shading == Material::Shading::Unlit) continue;
    const Mat4& model = r->transform().localToWorldMatrix();
    const Bounds box = r->mesh->bounds().Transformed(model);
    if (!frustum.Intersects(box)) continue;
    // Casters use the full mesh at any distance; depth and shadow reception play no part in this
    // list, hence 0 and false.
    shadowCasters_.push_back({r, &r->mesh, model, box, 0, false});
  }
  std::sort(shadowCasters_.begin(), shadowCasters_.end(),
            [](const Item& a, const Item& b) { return *a.mesh < *b.mesh; });
  CutRuns(shadowCasters_, shadowCasterRuns_, [](const Item& a, const Item& b) { return *a.mesh == *b.mesh; });
}

}  // namespace engine
