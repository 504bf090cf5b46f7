#include "engine/render/Shaders.h"

namespace engine::shaders {

// The lit shader is built in variants (GlShader defines), so that a pixel pays only for what its
// surface uses: a software rasteriser runs both sides of every branch on every pixel.
//   UNLIT      colour only: no light, shadow or fog
//   TEXTURED   the material's texture multiplies the colour
//   SHADOWS    1 hard, 2 soft: the sun's light is tested against the shadow map
// Every draw is instanced: the model matrix comes per instance from attributes 4 to 7.
// Light is worked out per vertex: every face of our meshes carries its own normal, so a directional
// light is the same over the face whether it is lit at the corners or at each pixel, and the pixels,
// the dearest part of a frame, are spared the work.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
uniform vec4 uColor;
uniform vec2 uTexScale;
uniform vec3 uLightDir;      // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef UNLIT
out vec4 vColor;
#else
// Few values pass to the pixels: each costs set-up work per triangle and per pixel.
out vec4 vShade;             // the colour in ambient light (and the sun's, without a shadow test); alpha
out vec3 vWorld;
#if SHADOWS
out vec4 vSun;               // the colour in the sun's light; the cosine of the sun's angle
#endif
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec4 color = uColor * aColor;
#ifdef TEXTURED
  vUv = aUv * uTexScale;
#endif
#ifdef UNLIT
  vColor = color;
#else
  // The cofactor matrix: the inverse transpose times the determinant, whose size normalize()
  // removes and whose sign (a mirrored object) is taken out here.
  mat3 m = mat3(model);
  mat3 normalMatrix = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  normalMatrix *= sign(dot(m[0], normalMatrix[0]));
  vec3 n = normalize(normalMatrix * aNormal);
  float diffuse = max(dot(n, -uLightDir), 0.0);
  // Sky light from above, a little less bounced up from the ground.
  vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
#if SHADOWS
  vShade = vec4(color.rgb * ambient, color.a);
  vSun = vec4(color.rgb * uLightColor * diffuse, diffuse);
#else
  vShade = vec4(color.rgb * (ambient + uLightColor * diffuse), color.a);
#endif
  vWorld = world.xyz;
#endif
  gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef UNLIT
in vec4 vColor;
#else
in vec4 vShade;
in vec3 vWorld;
uniform vec3 uEmission;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;           // start in metres, 1 / (end - start); 0: no fog
#if SHADOWS
in vec4 vSun;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowStrength;

float Lit(float facing) {
  vec4 shadow = uShadowMatrix * vec4(vWorld, 1.0);
  vec3 p = shadow.xyz / shadow.w;
  p.z -= 0.0008 + 0.002 * (1.0 - facing);
  // Linear filtering compares four texels at once. Soft shadows take two such taps half a texel
  // either side, a 3x3 footprint: four taps looked the same on a phone and cost a fifth of a frame.
#if SHADOWS == 2
  float lit = 0.5 * (textureLod(uShadowMap, p + vec3(0.5, 0.5, 0.0) * uShadowTexel, 0.0) +
                     textureLod(uShadowMap, p - vec3(0.5, 0.5, 0.0) * uShadowTexel, 0.0));
#else
  float lit = textureLod(uShadowMap, p, 0.0);
#endif
  // Outside the map nothing is known to shade the pixel.
  bool inside = p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0;
  return inside ? mix(1.0, lit, uShadowStrength) : 1.0;
}
#endif
#endif
out vec4 fragColor;

void main() {
#ifdef TEXTURED
  vec4 surface = texture(uTexture, vUv);
#else
  vec4 surface = vec4(1.0);
#endif
#ifdef UNLIT
  fragColor = vColor * surface;
#else
  vec3 rgb = vShade.rgb;
#if SHADOWS
  rgb += vSun.rgb * Lit(vSun.a);
#endif
  rgb = rgb * surface.rgb + uEmission;
  float f = clamp((length(uEye - vWorld) - uFog.x) * uFog.y, 0.0, 1.0);
  fragColor = vec4(mix(rgb, uFogColor, f), vShade.a * surface.a);
#endif
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  gl_Position = uViewProj * model * vec4(aPosition, 1.0);
}
)";

const char* const kDepthFragment = R"(
void main() {}
)";

// One triangle over the whole screen; the gradient runs from the horizon colour low on the screen
// to the top colour above.
const char* const kSkyVertex = R"(
out float vHeight;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vHeight = p.y;
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in float vHeight;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uHorizon, uTop, smoothstep(0.35, 1.0, vHeight)), 1.0); }
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  float d = length(vUv * 2.0 - 1.0);
  float a = vColor.a * clamp((1.0 - d) * 2.5, 0.0, 1.0);
  fragColor = vec4(vColor.rgb * a, a);
}
)";

// UI in screen pixels from the bottom-left; textures hold straight (not premultiplied) alpha.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace engine::shaders
