#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Vector4.h"

namespace dh {

// A shader and the values of its named properties. Shared as an asset ("materials/NAME",
// assets/materials/NAME.json) or owned by one renderer as its own instance.
// A property exists (HasProperty) when the shader declares it; values set on other names
// are kept but never drawn.
class Material : public Object {
public:
    Material();
    explicit Material(std::string_view shaderName);

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }

    const Shader& GetShader() const { return *shader; }
    const std::string& ShaderName() const { return shader->Name(); }
    // An unknown shader name is logged and leaves the default shader in place.
    void SetShader(std::string_view shaderName);

    bool HasProperty(std::string_view property) const { return shader->HasProperty(property); }

    // Floats and ints share one store, as the engine's do.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property) const;
    void SetInt(std::string_view property, int value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Vector4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Texture2D* GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, Texture2D* texture);

    // "_Color".
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }

    // A copy with the same shader and property values, named "<name> (Instance)".
    std::unique_ptr<Material> Clone() const;

    // The asset store's loader for "materials/NAME": {"shader": name, "floats": {..},
    // "ints": {..}, "colors": {name: [r, g, b, a]}, "vectors": {name: [x, y, z, w]},
    // "textures": {name: "textures/NAME"}}.
    static std::unique_ptr<Object> LoadAsset(const std::string& assetName, const std::string& path);

    // Read by the graphics device.
    const std::map<std::string, float, std::less<>>& Numbers() const { return numbers; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors; }
    const std::map<std::string, Vector4, std::less<>>& Vectors() const { return vectors; }
    const std::map<std::string, Ref<Texture2D>, std::less<>>& Textures() const { return textures; }

private:
    std::string name;
    const Shader* shader;
    std::map<std::string, float, std::less<>> numbers;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, Ref<Texture2D>, std::less<>> textures;
};

}  // namespace dh
