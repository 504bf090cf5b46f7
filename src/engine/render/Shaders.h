#pragma once
// GLSL bodies without the #version line (GlShader adds it for GL 3.3 core or ES 3.0). Keep to what
// ES 3.0 accepts: explicit precision, no geometry stages, texture() for every sampler.

namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
