/*
 * Builds sprites from a texture and an optional JSON settings file, and answers size and pivot
 * questions about them. The constructor turns the normalized pivot into pixels once. From then on
 * the size follows the live texture while the pivot stays fixed, with the size remembered at
 * construction standing in when the texture is gone.
 */
#include "platform/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "platform/core/AssetStore.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

// Bounds of a sprite whose texture is missing, so its placeholder can be seen.
constexpr Vector2 placeholderSize{64, 64};

// Leaves the output untouched on failure, so the caller's default survives.
bool ReadPair(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

}  // namespace

Sprite::Sprite(Texture2D* tex, Vector2 pivotNormalized, float ppu)
    : texture(tex), pixelsPerUnit(ppu > 0.0f ? ppu : 100.0f) {
    rectSize = tex ? Vector2{static_cast<float>(tex->Width()), static_cast<float>(tex->Height())} : placeholderSize;
    pivot = {pivotNormalized.x * rectSize.x, pivotNormalized.y * rectSize.y};
    if (tex) name = tex->Name();
}

Vector2 Sprite::RectSize() const {
    if (const Texture2D* t = texture.Get()) return {static_cast<float>(t->Width()), static_cast<float>(t->Height())};
    return rectSize;
}

Vector2 Sprite::PivotNormalized() const {
    const Vector2 size = RectSize();
    return {size.x > 0 ? pivot.x / size.x : 0.5f, size.y > 0 ? pivot.y / size.y : 0.5f};
}

std::unique_ptr<Object> Sprite::LoadAsset(const std::string& assetName, const std::string&) {
    // Drops only the first path part, so sprites/ui/button loads textures/ui/button; the sprite's
    // name below is the last part, button.
    const std::string base = assetName.substr(assetName.find('/') + 1);
    // A missing texture is reported by its own loader; the sprite then shows the placeholder.
    auto* texture = AssetStore::Load<Texture2D>("textures/" + base);
    Vector2 pivot{0.5f, 0.5f};
    float ppu = 100.0f;
    Vector4 border{};
    // The settings sit beside the texture, in whichever asset root holds it.
    const std::string settingsFile = AssetStore::PathOf("textures/" + base, ".png") + ".json";
    if (const JsonFile file = JsonFile::Read(settingsFile); !file.Missing()) {
        const nlohmann::json& data = file.Root();
        // The checks run in sequence and stop at the first bad entry. Values accepted before it
        // still apply, later ones keep their defaults, and the sprite is made either way.
        bool ok = data.is_object();
        if (ok && data.contains("pivot")) ok = ReadPair(data["pivot"], pivot);
        if (ok && data.contains("pixelsPerUnit")) {
            ok = data["pixelsPerUnit"].is_number() && data["pixelsPerUnit"].get<float>() > 0.0f;
            if (ok) ppu = data["pixelsPerUnit"].get<float>();
        }
        if (ok && data.contains("border")) {
            const auto& b = data["border"];
            ok = b.is_array() && b.size() == 4;
            for (std::size_t i = 0; ok && i < 4; ++i) ok = b[i].is_number();
            if (ok) border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        }
        if (!ok)
            Log::Error(
                file.Message("", "expected {\"pivot\": [x, y], \"pixelsPerUnit\": n, \"border\": [l, b, r, t]}"));
    }
    auto sprite = std::make_unique<Sprite>(texture, pivot, ppu);
    sprite->name = base.substr(base.find_last_of('/') + 1);
    sprite->border = border;
    return sprite;
}

}  // namespace dh
