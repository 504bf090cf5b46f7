#pragma once
#include "engine/core/Math.h"

namespace engine {

/// The scene-wide look: ambient light, sky and distance fog. Scenes set these when they build.
struct RenderSettings {
  /// Display RGB added to every lit surface regardless of the sun.
  static Vec3 ambientLight;
  /// Sky gradient behind everything (cameras that clear to the sky).
  static Vec3 skyTopColor;
  static Vec3 skyHorizonColor;
  /// Linear fog from `fogStartDistance` to `fogEndDistance` metres from the camera.
  static bool fog;
  static Vec3 fogColor;
  static float fogStartDistance;
  static float fogEndDistance;
};

}  // namespace engine
