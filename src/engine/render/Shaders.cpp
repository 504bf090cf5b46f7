#include "engine/render/Shaders.h"

namespace engine::shaders {

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform mat4 uShadowMatrix;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform int uUseTexture;
uniform vec2 uTexScale;
uniform int uShading;        // 0 flat, 1 smooth, 2 unlit
uniform vec3 uLightDir;      // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform sampler2DShadow uShadowMap;
uniform int uShadowMode;     // 0 none, 1 hard, 2 soft
uniform float uShadowTexel;
uniform float uShadowStrength;
uniform int uReceiveShadows;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;           // start, end in metres; end <= start: no fog
out vec4 fragColor;

float Lit(vec3 n) {
  if (uShadowMode == 0 || uReceiveShadows == 0) return 1.0;
  // Projected per pixel rather than passed from the vertices: on a software renderer every value
  // passed costs set-up work per triangle on the drawing thread, while pixels are shaded in parallel.
  vec4 shadow = uShadowMatrix * vec4(vWorld, 1.0);
  vec3 p = shadow.xyz / shadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, -uLightDir), 0.0, 1.0);
  p.z -= 0.0008 + 0.002 * slope;
  // Linear filtering compares four texels at once; soft shadows add three more such taps.
  float lit = textureLod(uShadowMap, p, 0.0);
  if (uShadowMode == 2) {
    lit += textureLod(uShadowMap, p + vec3(1.0, 0.5, 0.0) * uShadowTexel, 0.0);
    lit += textureLod(uShadowMap, p + vec3(-0.5, 1.0, 0.0) * uShadowTexel, 0.0);
    lit += textureLod(uShadowMap, p + vec3(0.5, -1.0, 0.0) * uShadowTexel, 0.0);
    lit *= 0.25;
  }
  return mix(1.0, lit, uShadowStrength);
}

void main() {
  vec4 base = uColor * vColor;
  if (uUseTexture == 1) base *= texture(uTexture, vUv * uTexScale);
  if (uShading == 2) {
    fragColor = base;
    return;
  }
  vec3 n;
  if (uShading == 0) {
    n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
  } else {
    n = normalize(vNormal);
  }
  float diffuse = max(dot(n, -uLightDir), 0.0);
  float light = diffuse > 0.0 ? diffuse * Lit(n) : 0.0;
  // Sky light from above, a little less bounced up from the ground.
  vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
  vec3 rgb = base.rgb * (ambient + uLightColor * light) + uEmission;
  if (uFog.y > uFog.x) {
    float f = clamp((length(uEye - vWorld) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    rgb = mix(rgb, uFogColor, f);
  }
  fragColor = vec4(rgb, base.a);
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * uModel * vec4(aPosition, 1.0); }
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
