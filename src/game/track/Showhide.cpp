/*
 * Matches the component's enabled state to what the main camera sees. OnEnable starts Watch on the
 * camera, Watch calls Look every frame, and Look acts when the answer of SeenByMainCamera differs
 * from the last one.
 */
#include "game/track/Showhide.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/LogOnce.h"

namespace game {

void Showhide::OnEnable() {
  // The watch goes on while this component is disabled, so enabling it again must not start a
  // second one.
  if (watch_.running()) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    LogOnce("Showhide: no camera to be seen by");
    return;
  }
  watch_ = camera->StartRoutine(Watch(this));
}

engine::Routine Showhide::Watch(engine::Handle<Showhide> watched) {
  // The routine belongs to the camera and can outlast this object, so the handle is tested before
  // each look and an empty one ends the loop.
  while (watched) {
    watched->Look();
    co_await engine::NextFrame();
  }
}

void Showhide::Look() {
  const bool seen = SeenByMainCamera();
  if (seen == seen_) return;
  seen_ = seen;
  if (seen) engine::Log::Write("lock here");
  SetEnabled(seen);
}

bool Showhide::SeenByMainCamera() const {
  const auto* renderer = GetComponent<engine::MeshRenderer>();
  const engine::Camera* camera = engine::Camera::main();
  if (!renderer || !renderer->mesh || !renderer->isActiveAndEnabled() || !camera) return false;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // A screen height of 0 would divide by zero, so the view is then taken as square.
  const float aspect = height > 0 ? width / height : 1.0f;
  const engine::Bounds box = renderer->mesh->bounds().Transformed(transform().localToWorldMatrix());
  const engine::Frustum view(camera->projectionMatrix(aspect) * camera->viewMatrix());
  if (!view.Intersects(box)) return false;
  // Measured to the centre of the bounds: a large object whose near side is within reach still
  // counts as unseen when its centre is beyond it.
  const float reach = glm::length(box.center() - camera->transform().position());
  return reach <= camera->cullDistance(gameObject().layer);
}

}  // namespace game
