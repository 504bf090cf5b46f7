#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a surface looks. Shared by many renderers; change a shared material and all of them change.
struct Material {
  enum class Shading {
    /// Lit by the mesh's normals, at the corners: MeshBuilder gives every face its own normal, which
    /// makes the faceted low-poly look.
    Flat,
    Unlit,  ///< colour only, no light, shadow or fog (effects, sky props)
  };

  /// Display RGB (0 to 1) and alpha; an alpha below 1 draws the object with the transparent ones.
  Vec4 color{1};
  /// Multiplies the colour; sampled at the vertex uv (metres) times `textureScale`.
  TextureRef texture;
  Vec2 textureScale{1};
  Shading shading = Shading::Flat;
  /// Added to the lit colour (lamps, coins' glint), not affected by shadow.
  Vec3 emission{0};

  bool transparent() const { return color.w < 0.999f; }
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace engine
