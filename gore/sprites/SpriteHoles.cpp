/*
 * Writes bullet holes into numbered shader properties of a renderer's material. AddHole raises the
 * hole counter if the material already has one, UpdateCurrentHole turns the world point into
 * sprite pixels, and UpdateCurrentHolePixel switches to the hole material when needed and fills
 * the slot the counter names. Slots count from 1, and a missing slot property means the material
 * is full. TestMaterial remembers its answer for the last shader tested in static state shared by
 * all renderers.
 */
#include "gore/sprites/SpriteHoles.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {
namespace {

constexpr const char* currentHole = "CurrentHole";

std::string SlotName(int k) { return "PositionHole" + std::to_string(k); }

float FloorToThousandths(float v) { return std::floor(v * 1000.0f) / 1000.0f; }

}  // namespace

bool SpriteHoles::isSupported = false;
std::string SpriteHoles::testedNameShader;

bool SpriteHoles::AddHole(SpriteRenderer& render, Vector2 globalPosition, const Material* material) {
    // On the first hit the material usually has no counter yet; UpdateCurrentHolePixel then
    // installs the hole material with the counter at 1. The second hit raises it to 2 here and so
    // fills PositionHole2.
    if (const Material* shared = render.SharedMaterial(); shared && shared->HasProperty(currentHole)) {
        Material* own = render.GetMaterial();  // slots belong to this renderer alone
        own->SetInt(currentHole, own->GetInt(currentHole) + 1);
    }
    return UpdateCurrentHole(render, globalPosition, material);
}

bool SpriteHoles::UpdateCurrentHole(SpriteRenderer& render, Vector2 globalPosition, const Material* material) {
    const Sprite* sprite = render.GetSprite();
    if (!sprite) return false;
    Vector2 local = render.GetTransform().InverseTransformPoint(globalPosition);
    // Flipping mirrors the drawing but not the transform, so the point is mirrored back to find
    // the pixel in the unflipped sprite.
    if (render.flipX) local.x = -local.x;
    if (render.flipY) local.y = -local.y;
    const Vector2 pixels = local * sprite->PixelsPerUnit() + sprite->Pivot();
    return UpdateCurrentHolePixel(render, pixels, material);
}

bool SpriteHoles::UpdateCurrentHolePixel(SpriteRenderer& render, Vector2 positionPixels,
                                         const Material* materialSource) {
    // All three numbers are drawn before any early return, so a failed call uses up as many random
    // values as a successful one.
    const int dx = Random::Range(-30, 40);
    const int dy = Random::Range(-30, 40);
    const int r = Random::Range(0, 36);
    const Sprite* sprite = render.GetSprite();
    if (!sprite) return false;
    const Vector2 size = sprite->RectSize();
    const float w = size.x, h = size.y;
    // Written as negated comparisons so that NaN sizes are refused along with zero and negative
    // ones before the divisions below.
    if (!(w > 0.0f) || !(h > 0.0f)) return false;

    const Material* current = render.SharedMaterial();
    const std::string& currentShader = current ? current->ShaderName() : Shader::Default().Name();
    // A renderer already on this shader keeps its material, as a new instance would lose the holes
    // written so far.
    if (materialSource && currentShader != materialSource->ShaderName() && TestMaterial(materialSource)) {
        Material* own = render.SetMaterialInstance(*materialSource);
        own->SetInt(currentHole, 1);
        own->SetInt("_WidthMainTex", static_cast<int>(w));
        own->SetInt("_HeightMainTex", static_cast<int>(h));
    }
    // Read again because the material may just have been replaced. Without a counter `k` is 0.
    current = render.SharedMaterial();
    int k = GetCurrentHole(current);
    if (!current || !current->HasProperty(SlotName(k))) return false;

    Material* own = render.GetMaterial();
    // The random shift is a few pixels at most. With x 50, dx 15 and width 64 this is 51.5 / 64 =
    // 0.8046875, stored as 0.804.
    const float u = FloorToThousandths((positionPixels.x + static_cast<float>(dx) / 10.0f) / w);
    const float v = FloorToThousandths((positionPixels.y + static_cast<float>(dy) / 10.0f) / h);
    if (k - 1 >= 1) {
        const Vector4 previous = own->GetVector(SlotName(k - 1));
        // Rounding both sides the same way makes the exact comparison work. A hit on the same spot
        // as the previous hole steps the counter back and overwrites that slot, so it costs no new
        // one.
        if (previous.x == u && previous.y == v) {
            own->SetInt(currentHole, k - 1);
            k = k - 1;
        }
    }
    own->SetVector(SlotName(k), {u, v, static_cast<float>(r) * 10.0f, 1.0f});
    return true;
}

bool SpriteHoles::TestMaterial(const Material* material) {
    if (!material) return false;
    const std::string& shaderName = material->ShaderName();
    // A shader tested before keeps its answer, whichever it was.
    if (shaderName != testedNameShader) {
        // Only one answer is kept, so switching between two shaders tests them each time and
        // repeats the warning for an unsupported one.
        isSupported = material->HasProperty("PositionHole1") && material->HasProperty(currentHole);
        if (!isSupported) Log::Warning("[SpriteHoles] " + shaderName + ".isSupported: false");
    }
    testedNameShader = shaderName;
    return isSupported;
}

Texture2D* SpriteHoles::GetTextureHole(const Material* material) {
    return material ? material->GetTexture("_HoleTex") : nullptr;
}

Texture2D* SpriteHoles::GetTextureBlood(const Material* material) {
    return material ? material->GetTexture("_BloodTex") : nullptr;
}

int SpriteHoles::GetCurrentHole(const SpriteRenderer& render) { return GetCurrentHole(render.SharedMaterial()); }

int SpriteHoles::GetCurrentHole(const Material* material) {
    return material && material->HasProperty(currentHole) ? material->GetInt(currentHole) : 0;
}

void SpriteHoles::Reset() {
    // The answer and the shader name belong together, so both are cleared.
    isSupported = false;
    testedNameShader.clear();
}

}  // namespace dh
