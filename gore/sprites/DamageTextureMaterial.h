#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gore/areas/EventComponentArea.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace dh {

// Damage painted into a material texture of renderers: when its area starts, the copy of
// `texture` with `decal` stamped at the area's centre is prepared; when the area fires,
// the renderers' textures are swapped for the copy with this damage added.
class DamageTextureMaterial : public EventComponentArea<DamageTextureMaterial> {
public:
    enum class Action : std::int32_t { Default = 0, Multiply = 1 };

    static void Reflect(TypeBuilder<DamageTextureMaterial>& t);

    // The player's "damage" setting, set together with DamageOfSprite's.
    static bool enabledComponents;

    std::string group;
    std::string nameDamage;
    Ref<Texture2D> decal;
    Action overlay = Action::Default;
    Ref<Texture2D> texture;
    Ref<Material> material;
    std::string propShader = "_MainTex";
    std::vector<Ref<SpriteRenderer>> renders;
    bool searchSource = false;

    // "nameDamage:x;y" of the area's centre.
    std::string IdDamage(const AreaDamage& of) const;
    std::string IdDamage() const;

    // Stamps `decal` at `position` (the copy's drawing method).
    void AddDecal(Texture2D& target, Vector2 position) const;

    void OnStartArea(AreaDamage& startingArea) override;
    void Activation(AreaDamage& firingArea) override;

    // The blends of `Default` and `Multiply`: the stamping's own blood and multiply blends.
    static constexpr SpriteWithDamage::MethodOverlayColor OverlayDecal = SpriteWithDamage::OverlayBlood;
    static constexpr SpriteWithDamage::MethodOverlayColor MultiplyColor = SpriteWithDamage::OverlayMultiply;

protected:
    void Awake() override;
};

}  // namespace dh
