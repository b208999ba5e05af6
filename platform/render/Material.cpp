/*
 * Keeps a shader pointer and four maps of named values, and builds materials from JSON. The
 * setters accept names the shader does not declare, and the getters fall back to a fixed value
 * instead of failing. LoadAsset goes through the same setters as other callers, so a loaded
 * material follows the same rules. The shader pointer is non-null from construction on, which lets
 * the accessors dereference it unchecked.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

#include "platform/core/AssetStore.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

// The maps use a transparent comparator, so a string_view is looked up without building a
// temporary string. A missing key returns the fallback and inserts nothing.
template <class Map, class V>
V Lookup(const Map& map, std::string_view key, V fallback) {
    const auto it = map.find(key);
    return it != map.end() ? V(it->second) : fallback;
}

// Accepts count or count - 1 numbers and leaves a missing last element as the caller set it: with
// count 4, [1, 0.5, 0] keeps the preset out[3]. On failure, out may already be partly overwritten.
bool ReadFloats(const nlohmann::json& j, std::size_t count, float* out) {
    if (!j.is_array() || j.size() < count - 1 || j.size() > count) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

// Without this entry, GetMainColor on a new material would return Color::Clear(), the fallback for
// unset colours, rather than white.
Material::Material() : shader(&Shader::Default()) { colors["_Color"] = Color::White(); }

Material::Material(std::string_view shaderName) : Material() { SetShader(shaderName); }

// Only the pointer changes; property values survive a switch of shader, so they can be set before
// or after it.
void Material::SetShader(std::string_view shaderName) {
    if (const Shader* s = Shader::Find(shaderName)) {
        shader = s;
        return;
    }
    Log::Error("Material '" + name + "': unknown shader '" + std::string(shaderName) + "', using " +
               Shader::defaultName);
    shader = &Shader::Default();
}

float Material::GetFloat(std::string_view p) const { return Lookup(numbers, p, 0.0f); }
void Material::SetFloat(std::string_view p, float v) { numbers.insert_or_assign(std::string(p), v); }
// Ints pass through the float store: a float of 2.7 reads back as 2, and whole numbers are all
// exact only up to 16777216.
int Material::GetInt(std::string_view p) const { return static_cast<int>(GetFloat(p)); }
void Material::SetInt(std::string_view p, int v) { SetFloat(p, static_cast<float>(v)); }
Color Material::GetColor(std::string_view p) const { return Lookup(colors, p, Color::Clear()); }
void Material::SetColor(std::string_view p, Color v) { colors.insert_or_assign(std::string(p), v); }
Vector4 Material::GetVector(std::string_view p) const { return Lookup(vectors, p, Vector4{}); }
void Material::SetVector(std::string_view p, Vector4 v) { vectors.insert_or_assign(std::string(p), v); }

Texture2D* Material::GetTexture(std::string_view p) const {
    const auto it = textures.find(p);
    return it != textures.end() ? it->second.Get() : nullptr;
}

void Material::SetTexture(std::string_view p, Texture2D* t) {
    textures.insert_or_assign(std::string(p), Ref<Texture2D>(t));
}

// The assigned maps replace the constructor's white "_Color". Texture references are copied, not
// the textures, so both materials draw from the same images. Cloning a clone appends the suffix
// again.
std::unique_ptr<Material> Material::Clone() const {
    auto copy = std::make_unique<Material>();
    copy->name = name + " (Instance)";
    copy->shader = shader;
    copy->numbers = numbers;
    copy->colors = colors;
    copy->vectors = vectors;
    copy->textures = textures;
    return copy;
}

std::unique_ptr<Object> Material::LoadAsset(const std::string& assetName, const std::string& path) {
    JsonFile file = JsonFile::Read(path + ".json");
    if (file.Missing()) {
        Log::Error("Material: cannot read '" + file.Name() + "'");
        return nullptr;
    }
    auto fail = [&](const std::string& at, const std::string& why) -> std::unique_ptr<Object> {
        Log::Error(file.Message(at, why));
        return nullptr;
    };
    const nlohmann::json* data = file.Object();
    if (!data) {
        Log::Error(file.Error());
        return nullptr;
    }
    auto material = std::make_unique<Material>();
    // "materials/wood" becomes "wood". Without a slash, find gives npos, which wraps to 0 when
    // incremented, so the whole name is kept.
    material->name = assetName.substr(assetName.find('/') + 1);
    // The first bad entry discards the whole material, while an unknown shader name only falls
    // back to the default. Keys arrive in sorted order, so "ints" overrides a property of the same
    // name in "floats".
    for (const auto& [key, value] : data->items()) {
        const std::string at = "/" + key;
        if (key == "shader") {
            if (!value.is_string()) return fail(at, "expected a shader name");
            material->SetShader(value.get<std::string>());
            continue;
        }
        if (key != "floats" && key != "ints" && key != "colors" && key != "vectors" && key != "textures")
            return fail(at, "unknown key");
        if (!value.is_object()) return fail(at, "expected a JSON object");
        for (const auto& [prop, v] : value.items()) {
            if (key == "floats" && v.is_number()) material->SetFloat(prop, v.get<float>());
            else if (key == "ints" && v.is_number_integer()) material->SetInt(prop, v.get<int>());
            else if (key == "colors") {
                float c[4] = {1, 1, 1, 1};
                if (!ReadFloats(v, 4, c)) return fail(at + "/" + prop, "expected [r, g, b] or [r, g, b, a]");
                material->SetColor(prop, {c[0], c[1], c[2], c[3]});
            } else if (key == "vectors") {
                float f[4] = {0, 0, 0, 0};
                if (!ReadFloats(v, 4, f)) return fail(at + "/" + prop, "expected [x, y, z] or [x, y, z, w]");
                material->SetVector(prop, {f[0], f[1], f[2], f[3]});
            } else if (key == "textures" && v.is_string()) {
                material->SetTexture(prop, AssetStore::Load<Texture2D>(v.get<std::string>()));
            } else {
                return fail(at + "/" + prop, "wrong value");
            }
        }
    }
    return material;
}

}  // namespace dh
