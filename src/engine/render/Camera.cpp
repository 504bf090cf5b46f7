/*
 * Derives the view and projection matrices from a camera's fields, and keeps a list of enabled
 * cameras from which main picks one. OnEnable and OnDisable keep that list, and the destructor
 * removes the camera too, so that no pointer to it stays behind. Field values are limited where
 * they are used; the fields themselves stay as they were set.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/LiveList.h"

namespace engine {

namespace {
LiveList<Camera>& List() {
  static LiveList<Camera> list;
  return list;
}
}  // namespace

Camera::~Camera() {
  List().Remove(liveSlot_);
}
void Camera::OnEnable() {
  List().Add(*this, liveSlot_);
}
void Camera::OnDisable() {
  List().Remove(liveSlot_);
}

Camera* Camera::main() {
  const auto& cameras = List().items();
  for (Camera* c : cameras) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Mat4 Camera::projectionMatrix(float aspect) const {
  // Written as a negation so that NaN is caught along with zero and negative values.
  if (!(aspect > 0)) aspect = 1;
  const float nearPlane = std::max(nearClipPlane, 1e-3f);
  const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  if (orthographic) {
    const float h = std::max(orthographicSize, 1e-3f);
    return glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
  }
  return glm::perspective(glm::radians(VerticalFieldOfView(aspect)), aspect, nearPlane, farPlane);
}

float Camera::VerticalFieldOfView(float aspect) const {
  const float vertical = std::clamp(fieldOfView, 1.0f, 179.0f);
  if (maxHorizontalFieldOfView <= 0 || !(aspect > 0)) return vertical;
  const float limit = std::clamp(maxHorizontalFieldOfView, 1.0f, 179.0f);
  // With a limit of 60 degrees, an aspect of 2 gives a vertical angle of about 32 degrees, which
  // replaces a fieldOfView of 60. At an aspect of 0.5 it gives about 98, so the 60 stands.
  const float fitted = glm::degrees(2 * std::atan(std::tan(glm::radians(limit) * 0.5f) / aspect));
  return std::min(vertical, fitted);
}

Mat4 Camera::viewMatrix() const {
  // The world is left-handed (+z forward); GL's eye space looks down -z, so mirror z.
  const Transform& t = transform();
  // Only position and rotation go in, so the object's scale does not stretch the view. A point 5 m
  // ahead has z = 5 after the inverse and -5 after the mirror.
  const Mat4 rigid = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(rigid);
}

float Camera::cullDistance(int layer) const {
  if (layer < 0 || layer >= 32) return farClipPlane;
  const float d = layerCullDistances[static_cast<std::size_t>(layer)];
  return d > 0 ? d : farClipPlane;
}

}  // namespace engine
