/*
 * Works in two steps joined by a damage id built from the area's position. When the area starts,
 * each renderer's material gets `texture`, and SpriteWithDamage is given the drawing callback and
 * the pixel position for the decal. When it fires, the same id and group look up the damaged
 * texture, so both steps must see the same position.
 */
#include "gore/sprites/DamageTextureMaterial.h"

#include "gore/areas/AreaDamage.h"
#include "gore/areas/DecimalText.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Shader.h"

namespace dh {
namespace {

// A missing material counts as the default shader. The static string keeps the returned reference
// valid after the call.
const std::string& ShaderNameOf(const Material* m) {
    static const std::string defaultName = Shader::defaultName;
    return m ? m->ShaderName() : defaultName;
}

}  // namespace

bool DamageTextureMaterial::enabledComponents = true;

void DamageTextureMaterial::Reflect(TypeBuilder<DamageTextureMaterial>& t) {
    t.Field("group", &DamageTextureMaterial::group)
        .Field("nameDamage", &DamageTextureMaterial::nameDamage)
        .Field("decal", &DamageTextureMaterial::decal)
        .Field("overlay", &DamageTextureMaterial::overlay)
        .Field("texture", &DamageTextureMaterial::texture)
        .Field("material", &DamageTextureMaterial::material)
        .Field("propShader", &DamageTextureMaterial::propShader)
        .Field("renders", &DamageTextureMaterial::renders)
        .Field("searchSource", &DamageTextureMaterial::searchSource);
}

void DamageTextureMaterial::Awake() {
    // Makes the group specific to the shader property: "skin" with "_MainTex" becomes
    // "skin_MainTex". It must run before `group` is used for creation or lookup.
    group += propShader;
    // If anything needed is missing the component is disabled: a start then prepares nothing, and
    // a firing only calls the listener.
    const bool usable = IsEnabled() && enabledComponents && texture && decal && !propShader.empty() && material;
    if (!usable) SetEnabled(false);
}

std::string DamageTextureMaterial::IdDamage(const AreaDamage& of) const {
    return nameDamage + ":" + DecimalText(of.position.x) + ";" + DecimalText(of.position.y);
}

std::string DamageTextureMaterial::IdDamage() const { return area ? IdDamage(*area) : nameDamage + ":0;0"; }

void DamageTextureMaterial::AddDecal(Texture2D& target, Vector2 position) const {
    // The turn is a multiple of 15 degrees; a draw of 3 gives 45.
    const float rotate = 15.0f * static_cast<float>(Random::Range(0, 10));
    const Texture2D* stamp = decal.Get();
    if (stamp) {
        if (overlay == Action::Default)
            SpriteWithDamage::AddDecal(target, *stamp, OverlayDecal, position.x, position.y, rotate, 1.0f, 1.0f);
        else if (overlay == Action::Multiply)
            SpriteWithDamage::AddDecal(target, *stamp, MultiplyColor, position.x, position.y, rotate, 1.0f, 1.0f);
    }
    target.Apply();
}

void DamageTextureMaterial::OnStartArea(AreaDamage& startingArea) {
    if (!IsEnabled() || !enabledComponents) return;
    const std::string id = IdDamage(startingArea);
    for (std::size_t i = 0; i < renders.size(); ++i) {
        SpriteRenderer* renderer = renders[i].Get();
        if (!renderer) {
            Log::Error("SpriteRenderer не найден в " + GetGameObject().Name() + ".DamageTextureMaterial.renders[" +
                       std::to_string(i) + "]");
            continue;
        }
        // Compares shader names, not materials, so a renderer with another material of the same
        // shader keeps it.
        if (material && ShaderNameOf(renderer->SharedMaterial()) != material->ShaderName())
            renderer->SetSharedMaterial(material.Get());
        // Fetched after the shared material is settled, so the colour and texture go to the
        // material now in use.
        Material* own = renderer->GetMaterial();
        own->SetMainColor(renderer->color);
        own->SetTexture(propShader, texture.Get());
        const Sprite* sprite = renderer->GetSprite();
        if (!sprite) continue;
        const Vector2 local = renderer->GetTransform().InverseTransformPoint(startingArea.GetWorldPosition());
        // Local units become pixels, then shift by the pivot: at 100 pixels per unit with pivot
        // (32, 64), local (0.1, -0.2) gives (42, 44).
        const Vector2 pixels = local * sprite->PixelsPerUnit() + sprite->Pivot();
        Texture2D* source = texture.Get();
        if (searchSource) {
            // An original texture is its own source.
            if (Texture2D* original = SpriteWithDamage::GetSourceTexture(source)) source = original;
        }
        SpriteWithDamage::Create(
            source, group, id, [this](Texture2D& target, Vector2 at) { AddDecal(target, at); }, pixels);
    }
}

void DamageTextureMaterial::Activation(AreaDamage& firingArea) {
    // Later starts will look for the original behind `texture`. This is set even when the
    // component is disabled.
    searchSource = true;
    if (IsEnabled()) {
        const std::string id = IdDamage(firingArea);
        for (const Ref<SpriteRenderer>& entry : renders) {
            SpriteRenderer* renderer = entry.Get();
            if (!renderer) continue;
            Material* own = renderer->GetMaterial();
            // Looks up from the texture now on the material, so damage already shown there is
            // carried into the result.
            Texture2D* damaged = SpriteWithDamage::GetTexture(own->GetTexture(propShader), id, group);
            if (!damaged) {
                Log::Error("SpriteWithDamage.GetTexture: NULL \n" + GetGameObject().Name() + ":" + id);
                continue;
            }
            own->SetTexture(propShader, damaged);
        }
    }
    InvokeListener();
}

}  // namespace dh
