#pragma once

#include <memory>
#include <vector>

#include "animation/RandomSpriteName.h"
#include "gore/areas/AreaNameEnabled.h"
#include "gore/materials/PhysicMaterialSprite.h"
#include "platform/core/Color.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"

namespace dh {

class AnimatorController;
class EntityBehaviour;
class GameObject;
class SpriteRenderer;
class ZombieInHome;

// A kind of zombie, shared by every zombie of the kind (assets/data/zombies/*.json): its
// health and strike, state machine, colours and sprite variants. It dresses a body when
// it starts and hands it the behaviour that makes its decisions.
class ZombieCharacteristic : public DataAsset {
public:
    // Which variant of every sprite set the next zombie wears; shared by all kinds.
    static int randomSkin;

    static void Reflect(TypeBuilder<ZombieCharacteristic>& t);

    Vector2 slide{};
    float damageStrike = 1.0f;
    int health = 10;
    Ref<AnimatorController> animatorController;
    std::vector<std::string> animationStart;
    std::vector<Color> colorsBody;
    std::vector<Color> colorsLegs;
    std::vector<RandomSpriteName> randomSprites;
    bool damageSkin = true;
    std::vector<PhysicMaterialSprite> physicsMaterialSprites;
    std::vector<Ref<Sprite>> switchRenders;
    std::vector<AreaNameEnabled> areaDamageDisable;

    void Loaded(const LoadContext& ctx) override;

    virtual void OnStartZombie(ZombieInHome& zombie);
    virtual std::unique_ptr<EntityBehaviour> GetBehaviour(ZombieInHome& zombie) const;
    void ChangeSprite(GameObject& parent, Color colorBody, Color colorLegs,
                      const std::vector<Ref<SpriteRenderer>>& bodySprites,
                      const std::vector<Ref<SpriteRenderer>>& legSprites) const;
    // Two random bullet holes on the ragdoll sprites.
    void RandomDamageSprites(ZombieInHome& zombie) const;
};

}  // namespace dh
