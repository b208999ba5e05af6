#include "platform/render/Shader.h"

#include <memory>

#include "platform/render/HoleTable.h"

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

// Every world sprite, plain or holed, draws with this one program so that a run of them
// is one call. aUv reads the texture's place in its atlas page; aLocal is the same point
// in the sprite's own texture, where the holes are. aHole is (row of the hole table, the
// sprite texture's width and height in pixels), the row -1 for a sprite without holes.
const char* const batchedVertex = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec2 aLocal;
attribute vec3 aHole;
uniform vec4 uView;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vLocal;
varying vec3 vHole;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHole = aHole;
    gl_Position = vec4(aPosition * uView.xy + uView.zw, 0.0, 1.0);
}
)";

// Each used slot of the sprite's row cuts "_HoleTex" out of the sprite, its alpha read as
// how much is removed, and lays "_BloodTex" over the sprite around it. Both keep their
// own pixel size on the sprite's texture, so holes look the same on every body part.
// The material's "_Color" comes in the vertex colour.
const char* const batchedFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D _MainTex;
uniform sampler2D _HoleTex;
uniform sampler2D _BloodTex;
uniform sampler2D uHoleTable;
uniform vec2 uHoleTexSize;
uniform vec2 uBloodTexSize;
uniform float uHoleRows;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vLocal;
varying vec3 vHole;

bool Inside(vec2 uv) {
    return uv.x >= 0.0 && uv.y >= 0.0 && uv.x <= 1.0 && uv.y <= 1.0;
}

vec3 Bytes(vec4 texel) {
    return floor(texel.rgb * 255.0 + 0.5);
}

float Coordinate(vec4 texel) {
    vec3 b = Bytes(texel);
    return (b.r * 65536.0 + b.g * 256.0 + b.b) / UV_STEPS - UV_RANGE;
}

void main() {
    vec4 color = texture2D(_MainTex, vUv) * vColor;
    if (vHole.x >= 0.0) {
        float row = (floor(vHole.x + 0.5) + 0.5) / uHoleRows;
        vec2 size = vHole.yz;
        float keep = 1.0;
        for (int i = 0; i < HOLE_SLOTS; ++i) {
            float first = float(i * 3);
            vec3 flags = Bytes(texture2D(uHoleTable, vec2((first + 2.5) / TABLE_WIDTH, row)));
            if (flags.z < 127.5) continue;
            vec2 at = vec2(Coordinate(texture2D(uHoleTable, vec2((first + 0.5) / TABLE_WIDTH, row))),
                           Coordinate(texture2D(uHoleTable, vec2((first + 1.5) / TABLE_WIDTH, row))));
            vec2 d = (vLocal - at) * size;
            float angle = radians((flags.x * 256.0 + flags.y) * (360.0 / 65536.0));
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
    }
    gl_FragColor = color;
}
)";

std::vector<std::unique_ptr<Shader>> MakeBuiltIns() {
    std::vector<std::unique_ptr<Shader>> shaders;
    const std::vector<ShaderProperty> common = {
        {"_MainTex", ShaderPropertyKind::Texture, "_MainTex"},
        {"_Color", ShaderPropertyKind::Color, "_Color"},
    };
    shaders.push_back(std::make_unique<Shader>(Shader::defaultName, common, spriteVertex, spriteFragment));

    std::vector<ShaderProperty> holes = common;
    holes.push_back({"_HoleTex", ShaderPropertyKind::Texture, "_HoleTex"});
    holes.push_back({"_BloodTex", ShaderPropertyKind::Texture, "_BloodTex"});
    holes.push_back({"CurrentHole", ShaderPropertyKind::Int, ""});
    holes.push_back({"_WidthMainTex", ShaderPropertyKind::Int, "_WidthMainTex"});
    holes.push_back({"_HeightMainTex", ShaderPropertyKind::Int, "_HeightMainTex"});
    for (int i = 1; i <= Shader::holeSlotCount; ++i)
        holes.push_back({"PositionHole" + std::to_string(i), ShaderPropertyKind::Vector,
                         "PositionHole[" + std::to_string(i - 1) + "]"});
    const std::string fragment = "#define HOLE_SLOTS " + std::to_string(Shader::holeSlotCount) +
                                 "\n#define TABLE_WIDTH " + std::to_string(HoleTable::width) + ".0\n#define UV_STEPS " +
                                 std::to_string(static_cast<int>(HoleTable::uvSteps)) + ".0\n#define UV_RANGE " +
                                 std::to_string(static_cast<int>(HoleTable::uvRange)) + ".0\n" + batchedFragment;
    shaders.push_back(std::make_unique<Shader>(Shader::holesName, holes, batchedVertex, fragment));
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
