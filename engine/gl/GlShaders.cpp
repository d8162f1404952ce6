/*
 * Holds the GLSL text of three programs, each a vertex and fragment pair joined by the names of
 * their in and out variables. The passes look uniforms up by name and feed attributes by location
 * number, so a change to either here needs the same change in the C++ that sets it. Each string
 * starts with #version right after the parenthesis, because GLSL ES 3.00 allows nothing before
 * that directive, not even a line break.
 */
#include "engine/gl/GlShaders.h"

namespace engine {

// The mat4 aWorld takes four locations, 4 to 7, one per column. The camera looks along negative z,
// so vDepth is -view.z and grows with distance.
const char* const GlShaders::kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 aWorld;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out float vDepth;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    vNormal = mat3(aWorld) * aNormal;
    vColor = aColor;
    vUv = aUv;
    vDepth = -view.z;
    gl_Position = uProjection * view;
}
)";

// A mesh without normals is treated as facing the light, so it gets the full diffuse share. Fog
// comes after lighting and leaves alpha alone: with a range of 10 to 50, a depth of 20 gives (20 -
// 10) / 40 = 0.25 fog. The 0.0001 avoids a division by zero when start and end are equal.
const char* const GlShaders::kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vDepth;
uniform vec4 uBaseColor;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform bool uVertexColors;
uniform bool uLit;
uniform bool uHasNormals;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 color = uVertexColors ? uBaseColor * vColor : uBaseColor;
    if (uTextured) color *= texture(uTexture, vUv);
    if (uLit) {
        vec3 normal = uHasNormals ? normalize(vNormal) : -uLightDirection;
        vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
        float diffuse = max(dot(normal, -uLightDirection), 0.0);
        color.rgb *= ambient + uLightColor * diffuse;
    }
    if (uFog) {
        float amount = clamp((vDepth - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
        color.rgb = mix(color.rgb, uFogColor, amount);
    }
    fragColor = color;
}
)";

// Positions are output pixels with y down. For an 800x600 output, (0, 0) becomes (-1, 1) and (800,
// 600) becomes (1, -1).
const char* const GlShaders::kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uOutputSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uOutputSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uOutputSize.y * 2.0, 0.0, 1.0);
}
)";

const char* const GlShaders::kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

const char* const GlShaders::kEffectVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// A cell shows its flake when its hash reaches 1 - uSnow, so 0.3 fills roughly three cells in ten.
// Flake centres stay within 0.1 to 0.9 of a cell: 4 pixels from the border for 40-pixel cells,
// more than the radius of 3, so no flake is cut off.
const char* const GlShaders::kEffectFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uPictureScale;
uniform float uSaturation;
uniform float uSnow;
uniform float uTime;
uniform vec2 uSize;
out vec4 fragColor;
float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}
// One layer of flakes: a grid of cells, each with one flake at a random place, falling and drifting.
float Flakes(vec2 pixel, float cellSize, float speed, float radius) {
    vec2 moved = pixel + vec2(uTime * speed * 0.35, uTime * speed);
    vec2 cell = floor(moved / cellSize);
    vec2 inCell = fract(moved / cellSize) - vec2(Hash(cell), Hash(cell + 17.0)) * 0.8 - 0.1;
    float present = step(1.0 - uSnow, Hash(cell + 41.0));
    return present * (1.0 - smoothstep(radius * 0.5, radius, length(inCell) * cellSize));
}
void main() {
    vec4 color = texture(uPicture, vUv * uPictureScale);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    color.rgb = mix(vec3(grey), color.rgb, uSaturation);
    if (uSnow > 0.0) {
        vec2 pixel = vUv * uSize;
        float snow = max(Flakes(pixel, 40.0, 90.0, 3.0), Flakes(pixel, 70.0, 160.0, 5.0));
        color.rgb = mix(color.rgb, vec3(1.0), snow * 0.9);
    }
    fragColor = vec4(color.rgb, 1.0);
}
)";

}  // namespace engine
