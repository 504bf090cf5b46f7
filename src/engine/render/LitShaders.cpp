/*
 * Builds variants of one lit shader source on demand, by defines, and keeps each result, or its
 * failure, in a slot.
 */
#include "engine/render/LitShaders.h"

#include <string>

#include "engine/render/Shaders.h"

namespace engine {

int LitShaders::Index(const Variant& v) {
  // Slots 0 to 2 are the shadow modes, 3 is unlit, and a texture adds 4: textured with soft
  // shadows is 6. Clamping keeps odd shadow values inside the arrays.
  const int light = v.unlit ? 3 : (v.shadows < 0 ? 0 : v.shadows > 2 ? 2 : v.shadows);
  return (v.textured ? 4 : 0) + light;
}

bool LitShaders::Prepare() {
  return Get(Variant{}) != nullptr;
}

LitShaders::Program* LitShaders::Get(const Variant& v) {
  const int index = Index(v);
  if (programs_[index]) return programs_[index].get();
  // A failure is remembered, so a broken variant is not compiled again on each draw.
  if (failed_[index]) return nullptr;
  std::string defines;
  if (v.unlit) defines += "#define UNLIT\n";
  if (v.textured) defines += "#define TEXTURED\n";
  // index % 4 gives back the clamped shadow mode; for unlit it would be 3, hence the explicit 0.
  defines += "#define SHADOWS " + std::to_string(v.unlit ? 0 : index % 4) + "\n";
  auto p = std::make_unique<Program>();
  if (!p->shader.Build("lit", shaders::kLitVertex, shaders::kLitFragment, defines)) {
    failed_[index] = true;
    return nullptr;
  }
  const GlShader& s = p->shader;
  p->viewProj = s.Uniform("uViewProj");
  p->color = s.Uniform("uColor");
  p->emission = s.Uniform("uEmission");
  p->texture = s.Uniform("uTexture");
  p->texScale = s.Uniform("uTexScale");
  p->lightDir = s.Uniform("uLightDir");
  p->lightColor = s.Uniform("uLightColor");
  p->ambient = s.Uniform("uAmbient");
  p->shadowMatrix = s.Uniform("uShadowMatrix");
  p->shadowMap = s.Uniform("uShadowMap");
  p->shadowTexel = s.Uniform("uShadowTexel");
  p->shadowStrength = s.Uniform("uShadowStrength");
  p->eye = s.Uniform("uEye");
  p->fogColor = s.Uniform("uFogColor");
  p->fog = s.Uniform("uFog");
  programs_[index] = std::move(p);
  return programs_[index].get();
}

}  // namespace engine
