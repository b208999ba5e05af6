#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gore/sprites/IScreenLoadingGame.h"
#include "gore/sprites/ParametersDamageSprites.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/render/Sprite.h"

namespace dh {

class Texture2D;

// The authored damages of one body-part sprite and of its skins. The loading screen
// prepares one damage per frame; bodies then look up the copy with one damage more.
class ListDamagesSprites : public DataAsset, public IScreenLoadingGame {
public:
    static void Reflect(TypeBuilder<ListDamagesSprites>& t);

    Ref<Sprite> spriteSource;
    std::string group;
    bool damageAsGroup = false;
    std::vector<ParametersDamageSprites> damages;
    std::vector<Ref<Sprite>> skins;
    int currentAngle = 0;
    int current = -1;
    ParametersDamageSprites damage;  // the damage being prepared

    void OnStartLoad(ILoadingScreen& loader) override;
    bool OnStepLoad(ILoadingScreen& loader) override;

    std::string GetGroup(std::string_view idDamage) const;
    bool IsSprite(const Sprite* sprite) const;
    // The copy of `currentSprite` with `idDamage` added, or `currentSprite` when the damage
    // or the sprite is not this list's.
    Sprite* GetSprite(Sprite* currentSprite, std::string_view idDamage) const;
    Sprite* GetSpriteName(std::string_view spriteName, Sprite* currentDefault) const;

    // Draws `damage` onto a copy's texture.
    void CreateBloodHoleTex(Texture2D& texture, Vector2 positionOfPixels);

    // Prepares every damage, or the one named, for one more sprite of the same layout.
    void Create(Sprite* sprite);
    void CreateDamage(Sprite* currentSprite, std::string_view idDamage);

private:
    void PrepareFor(Sprite* sprite, const ParametersDamageSprites& parameters);
};

}  // namespace dh
