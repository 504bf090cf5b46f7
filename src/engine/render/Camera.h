#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// Looks along its object's forward axis (+z) with its up axis (+y) up. The renderer draws through
/// the main camera.
class Camera final : public Behaviour {
 public:
  ~Camera() override;

  enum class Clear {
    Sky,    ///< RenderSettings' sky gradient
    Color,  ///< backgroundColor
  };

  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60;
  /// On wide views the vertical field of view narrows so that the horizontal one stays within this
  /// many degrees (a phone game framed for portrait keeps its framing in landscape); 0: no limit.
  float maxHorizontalFieldOfView = 0;
  /// Clip planes in metres from the camera.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  /// Half the view's height in metres (orthographic).
  float orthographicSize = 5;
  Clear clear = Clear::Sky;
  Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
  /// Per layer: objects whose bounds lie wholly farther than this many metres are not drawn.
  /// 0 means the far plane.
  std::array<float, 32> layerCullDistances{};

  /// Camera space to clip space for a view `aspect` (width / height) wide, in GL's conventions.
  Mat4 projectionMatrix(float aspect) const;
  /// The vertical field of view in degrees actually used for a view `aspect` wide.
  float VerticalFieldOfView(float aspect) const;
  /// World to camera space, looking down -z as GL expects.
  Mat4 viewMatrix() const;
  /// The distance beyond which `layer` is not drawn (the far plane when its entry is 0).
  float cullDistance(int layer) const;

  void OnEnable() override;
  void OnDisable() override;

  /// The first live camera on an object tagged "MainCamera", else the first live camera, else null.
  static Camera* main();

 private:
  int liveSlot_ = -1;
};

}  // namespace engine
