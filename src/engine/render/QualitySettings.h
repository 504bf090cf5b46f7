#pragma once

namespace engine {

enum class ShadowQuality {
  Disable,   ///< no shadow map at all (low quality)
  HardOnly,  ///< one depth test per pixel
  All,       ///< hard and soft (filtered) shadows
};

/// Graphics quality the game switches (its quality toggle). Read by the renderer each frame.
struct QualitySettings {
  static ShadowQuality shadows;
  /// Side of the square shadow map in texels; the main cost of shadows on a software renderer.
  static int shadowResolution;
  /// Shadows are drawn up to this many metres ahead of the camera.
  static float shadowDistance;
};

}  // namespace engine
