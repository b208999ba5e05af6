#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dh {

enum class ShaderPropertyKind { Float, Int, Color, Vector, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyKind kind;
    // The GLSL uniform it feeds ("PositionHole[0]"); empty when the shader only keeps it.
    std::string uniform;
};

// A shader: a name, the material properties it reads, and its GLSL ES 100 source.
// "_MainTex" is always the sprite's texture and "_Color" the material tint.
class Shader {
public:
    static constexpr const char* defaultName = "Sprites/Default";
    // Slots "PositionHole1".."PositionHole<holeSlotCount>", each (u, v, degrees, 1).
    static constexpr const char* holesName = "Sprites/Holes";
    static constexpr int holeSlotCount = 16;

    Shader(std::string name, std::vector<ShaderProperty> properties, std::string vertexSource,
           std::string fragmentSource);

    // A shader by name, or null.
    static const Shader* Find(std::string_view name);
    // Makes a shader available by its name; a name already taken keeps its first shader.
    static const Shader* Register(std::string name, std::vector<ShaderProperty> properties, std::string vertexSource,
                                  std::string fragmentSource);
    // The vertex stage every sprite shader can share (aPosition, aUv, aColor; vUv, vColor).
    static const std::string& SpriteVertexSource();
    static const Shader& Default();

    const std::string& Name() const { return name; }
    bool HasProperty(std::string_view property) const;
    const ShaderProperty* Property(std::string_view property) const;
    const std::vector<ShaderProperty>& Properties() const { return properties; }
    const std::string& VertexSource() const { return vertexSource; }
    const std::string& FragmentSource() const { return fragmentSource; }

private:
    std::string name;
    std::vector<ShaderProperty> properties;
    std::string vertexSource;
    std::string fragmentSource;
};

}  // namespace dh
