/*
 * Prepares damaged copies of one sprite and its skins, and later finds the copy that carries one
 * damage more. OnStartLoad picks a start angle, then each OnStepLoad call handles one entry of
 * `damages` for the source sprite and the skins. Create and CreateDamage do the same for one extra
 * sprite through PrepareFor. These paths hand SpriteWithDamage a callback to CreateBloodHoleTex,
 * which takes its decals and angle from the members `damage` and `currentAngle`, so both must be
 * set before the callback runs. Lookups go through GetSprite, which has to build the same group
 * string as the preparation did.
 */
#include "gore/sprites/ListDamagesSprites.h"

#include <algorithm>

#include "gore/areas/DecimalText.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Texture2D.h"

namespace dh {
namespace {

// A damage copies the whole texture and draws into it: its work grows with the area.
long long Pixels(const Texture2D& texture) {
    // Both factors are widened first, so the product is computed in `long long`.
    return static_cast<long long>(texture.Width()) * static_cast<long long>(texture.Height());
}

}  // namespace

void ListDamagesSprites::Reflect(TypeBuilder<ListDamagesSprites>& t) {
    t.Field("spriteSource", &ListDamagesSprites::spriteSource)
        .Field("group", &ListDamagesSprites::group)
        .Field("damageAsGroup", &ListDamagesSprites::damageAsGroup)
        .Field("damages", &ListDamagesSprites::damages)
        .Field("skins", &ListDamagesSprites::skins);
}

void ListDamagesSprites::OnStartLoad(ILoadingScreen&) {
    currentAngle = 15 * Random::Range(0, 10);
    current = 0;
}

bool ListDamagesSprites::OnStepLoad(ILoadingScreen& loader) {
    // `current` is -1 until OnStartLoad, so a step before it reports done, as does an empty list.
    if (current < 0 || current >= static_cast<int>(damages.size())) return true;
    damage = damages[static_cast<std::size_t>(current)];
    const std::string damageGroup = GetGroup(damage.idDamage);
    const auto method = [this](Texture2D& texture, Vector2 position) { CreateBloodHoleTex(texture, position); };
    Sprite* source = spriteSource.Get();
    SpriteWithDamage::Create(source, damageGroup, damage.idDamage, method, damage.positionPixels);
    const Texture2D* sourceTexture = source ? source->GetTexture() : nullptr;
    if (sourceTexture) loader.CountWork(Pixels(*sourceTexture));
    for (const Ref<Sprite>& skin : skins) {
        // Turns each skin's decals 15 degrees further: a start of 330 gives the source 330, then
        // the skins 345 and 0. The angle advances even for a skin without a texture.
        currentAngle = (currentAngle + 15) % 360;
        Sprite* skinSprite = skin.Get();
        const Texture2D* skinTexture = skinSprite ? skinSprite->GetTexture() : nullptr;
        if (!skinTexture) continue;
        const Vector2 position = sourceTexture ? damage.GetPosition(*sourceTexture, *skinTexture)
                                               : damage.positionPixels;
        SpriteWithDamage::Create(skinSprite, damageGroup, damage.idDamage, method, position);
        loader.CountWork(Pixels(*skinTexture));
    }
    loader.SetProgressText(DecimalText(damage.positionPixels.x) + " : " + DecimalText(damage.positionPixels.y));
    ++current;
    // True on the same call that prepares the last damage, so no extra step is spent.
    return current == static_cast<int>(damages.size());
}

std::string ListDamagesSprites::GetGroup(std::string_view idDamage) const {
    // With `damageAsGroup`, id "A" and group "B" give "AB", so damages with different ids land in
    // separate groups and are not combined with each other.
    return damageAsGroup ? std::string(idDamage) + group : group;
}

bool ListDamagesSprites::IsSprite(const Sprite* sprite) const {
    if (!sprite) return false;
    if (spriteSource == sprite) return true;
    return std::any_of(skins.begin(), skins.end(), [sprite](const Ref<Sprite>& s) { return s == sprite; });
}

Sprite* ListDamagesSprites::GetSprite(Sprite* currentSprite, std::string_view idDamage) const {
    const bool known = std::any_of(damages.begin(), damages.end(),
                                   [idDamage](const ParametersDamageSprites& d) { return d.idDamage == idDamage; });
    if (!known) return currentSprite;
    // The sprite may already be a damaged copy, so the sprite it was made from is tested as well.
    if (!IsSprite(currentSprite) && !IsSprite(SpriteWithDamage::GetSourceSprite(currentSprite))) return currentSprite;
    return SpriteWithDamage::GetSprite(currentSprite, idDamage, GetGroup(idDamage));
}

Sprite* ListDamagesSprites::GetSpriteName(std::string_view spriteName, Sprite* currentDefault) const {
    if (spriteSource && spriteSource->Name() == spriteName) return spriteSource.Get();
    // An empty name can match the source sprite above, but never a skin.
    if (spriteName.empty()) return currentDefault;
    for (const Ref<Sprite>& skin : skins)
        if (skin && skin->Name() == spriteName) return skin.Get();
    return currentDefault;
}

void ListDamagesSprites::CreateBloodHoleTex(Texture2D& texture, Vector2 position) {
    const Texture2D* hole = damage.hole ? damage.hole->GetTexture() : nullptr;
    const Texture2D* blood = damage.blood ? damage.blood->GetTexture() : nullptr;
    // A hole that is not square is stamped unturned at the texture's centre, whatever position was
    // authored, and the blood follows it. The reset stays in `currentAngle`, so the next skin
    // starts from 15.
    if (hole && hole->Width() != hole->Height()) {
        currentAngle = 0;
        position = {static_cast<float>(texture.Width()) * 0.5f, static_cast<float>(texture.Height()) * 0.5f};
    }
    const auto angle = static_cast<float>(currentAngle);
    if (hole) SpriteWithDamage::AddHoleTexture(texture, *hole, position.x, position.y, angle);
    if (blood) SpriteWithDamage::AddBlood(texture, *blood, position.x, position.y, angle);
    texture.Apply();
}

// Overwrites `damage` and advances `currentAngle`, the state OnStepLoad also uses. A sprite
// without a texture leaves both untouched.
void ListDamagesSprites::PrepareFor(Sprite* sprite, const ParametersDamageSprites& parameters) {
    const Texture2D* target = sprite ? sprite->GetTexture() : nullptr;
    if (!target) return;
    damage = parameters;
    currentAngle = (currentAngle + 15) % 360;
    const Texture2D* sourceTexture = spriteSource ? spriteSource->GetTexture() : nullptr;
    const Vector2 position = sourceTexture ? damage.GetPosition(*sourceTexture, *target) : damage.positionPixels;
    SpriteWithDamage::Create(
        sprite, GetGroup(damage.idDamage), damage.idDamage,
        [this](Texture2D& texture, Vector2 at) { CreateBloodHoleTex(texture, at); }, position);
}

void ListDamagesSprites::Create(Sprite* sprite) {
    // Looping over a copy keeps the iteration valid even if `damages` changes meanwhile.
    const auto all = damages;
    for (const ParametersDamageSprites& d : all) PrepareFor(sprite, d);
}

void ListDamagesSprites::CreateDamage(Sprite* currentSprite, std::string_view idDamage) {
    const auto all = damages;
    // Every entry with this id is passed on, not just the first; an unknown id does nothing.
    for (const ParametersDamageSprites& d : all)
        if (d.idDamage == idDamage) PrepareFor(currentSprite, d);
}

}  // namespace dh
