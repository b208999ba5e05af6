/*
 * Owns the list of shaders, each a pair of GLSL sources plus the properties a material may set and
 * the uniforms they feed. The list is built with two entries on first use; Register appends and
 * nothing is removed. Each shader is allocated separately, so its address stays valid as the list
 * grows, and materials can hold plain pointers to it.
 */
#include "platform/render/Shader.h"

#include <memory>

namespace dh {
namespace {

// uView scales by xy, then shifts by zw: with (0.1, 0.2, 0, 0), the point (5, 2) lands at clip
// (0.5, 0.4).
const char* const spriteVertex = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uView;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
}
)";

// Texture, vertex colour and material colour multiply, so white in either colour leaves the
// texture unchanged by it.
const char* const spriteFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D _MainTex;
uniform vec4 _Color;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(_MainTex, vUv) * vColor * _Color;
}
)";

// Each used slot (w = 1) cuts "_HoleTex" out of the sprite, its alpha read as how much
// is removed, and lays "_BloodTex" over the sprite around it. Both keep their own pixel
// size on the sprite's texture, so holes look the same on every body part.
const char* const holesFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D _MainTex;
uniform sampler2D _HoleTex;
uniform sampler2D _BloodTex;
uniform vec4 _Color;
uniform float _WidthMainTex;
uniform float _HeightMainTex;
uniform vec2 uMainTexSize;
uniform vec2 uHoleTexSize;
uniform vec2 uBloodTexSize;
uniform vec4 PositionHole[HOLE_SLOTS];
varying vec2 vUv;
varying vec4 vColor;

bool Inside(vec2 uv) {
    return uv.x >= 0.0 && uv.y >= 0.0 && uv.x <= 1.0 && uv.y <= 1.0;
}

void main() {
    vec4 color = texture2D(_MainTex, vUv) * vColor * _Color;
    vec2 size = vec2(_WidthMainTex, _HeightMainTex);
    if (size.x <= 0.0 || size.y <= 0.0) size = uMainTexSize;
    float keep = 1.0;
    for (int i = 0; i < HOLE_SLOTS; ++i) {
        vec4 hole = PositionHole[i];
        if (hole.w < 0.5) continue;
        vec2 d = (vUv - hole.xy) * size;
        float angle = radians(hole.z);
        float c = cos(angle);
        float s = sin(angle);
        vec2 r = vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
        vec2 bloodUv = r / uBloodTexSize + 0.5;
        if (Inside(bloodUv)) {
            vec4 blood = texture2D(_BloodTex, bloodUv);
            color.rgb = mix(color.rgb, blood.rgb, blood.a);
        }
        vec2 holeUv = r / uHoleTexSize + 0.5;
        if (Inside(holeUv)) keep *= 1.0 - texture2D(_HoleTex, holeUv).a;
    }
    color.a *= keep;
    gl_FragColor = color;
}
)";

std::vector<std::unique_ptr<Shader>> MakeBuiltIns() {
    std::vector<std::unique_ptr<Shader>> shaders;
    const std::vector<ShaderProperty> common = {
        {"_MainTex", ShaderPropertyKind::Texture, "_MainTex"},
        {"_Color", ShaderPropertyKind::Color, "_Color"},
    };
    // Has to be pushed first, because Default() returns the front of the list.
    shaders.push_back(std::make_unique<Shader>(Shader::defaultName, common, spriteVertex, spriteFragment));

    // Distances are measured in sprite pixels. On a 64x64 sprite, a fragment at uv (0.625, 0.5)
    // lies 8 pixels right of a hole at (0.5, 0.5); unrotated, with a hole texture 32 pixels wide,
    // it samples that texture at x = 8 / 32 + 0.5 = 0.75.
    std::vector<ShaderProperty> holes = common;
    holes.push_back({"_HoleTex", ShaderPropertyKind::Texture, "_HoleTex"});
    holes.push_back({"_BloodTex", ShaderPropertyKind::Texture, "_BloodTex"});
    holes.push_back({"CurrentHole", ShaderPropertyKind::Int, ""});
    // Declared as ints although the uniforms are floats, which fits Material storing ints as
    // floats. If either size is zero or less, the shader uses uMainTexSize instead.
    holes.push_back({"_WidthMainTex", ShaderPropertyKind::Int, "_WidthMainTex"});
    holes.push_back({"_HeightMainTex", ShaderPropertyKind::Int, "_HeightMainTex"});
    // Property names count from 1 and array elements from 0, so "PositionHole1" feeds
    // "PositionHole[0]".
    for (int i = 1; i <= Shader::holeSlotCount; ++i)
        holes.push_back({"PositionHole" + std::to_string(i), ShaderPropertyKind::Vector,
                         "PositionHole[" + std::to_string(i - 1) + "]"});
    // The define has to precede the body, which uses HOLE_SLOTS as both array size and loop bound.
    // Taking it from holeSlotCount keeps the array and the property list the same length.
    const std::string fragment = "#define HOLE_SLOTS " + std::to_string(Shader::holeSlotCount) + "\n" + holesFragment;
    shaders.push_back(std::make_unique<Shader>(Shader::holesName, holes, spriteVertex, fragment));
    return shaders;
}

// A function-local static is built on the first call, so other static initialisers can look up
// shaders too.
std::vector<std::unique_ptr<Shader>>& BuiltIns() {
    static auto shaders = MakeBuiltIns();
    return shaders;
}

}  // namespace

Shader::Shader(std::string n, std::vector<ShaderProperty> props, std::string vertex, std::string fragment)
    : name(std::move(n)),
      properties(std::move(props)),
      vertexSource(std::move(vertex)),
      fragmentSource(std::move(fragment)) {}

const Shader* Shader::Find(std::string_view shaderName) {
    for (const auto& s : BuiltIns())
        if (s->name == shaderName) return s.get();
    return nullptr;
}

// The first registration of a name wins: a repeat returns the existing shader and ignores the new
// properties and sources. This also covers the built-in names.
const Shader* Shader::Register(std::string shaderName, std::vector<ShaderProperty> props, std::string vertex,
                               std::string fragment) {
    if (const Shader* existing = Find(shaderName)) return existing;
    auto& shaders = BuiltIns();
    shaders.push_back(
        std::make_unique<Shader>(std::move(shaderName), std::move(props), std::move(vertex), std::move(fragment)));
    return shaders.back().get();
}

const std::string& Shader::SpriteVertexSource() {
    static const std::string source = spriteVertex;
    return source;
}

const Shader& Shader::Default() { return *BuiltIns().front(); }

bool Shader::HasProperty(std::string_view property) const { return Property(property) != nullptr; }

// The result points into the shader's own property list; an undeclared name gives null, which
// HasProperty turns into false.
const ShaderProperty* Shader::Property(std::string_view property) const {
    for (const auto& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

}  // namespace dh
