#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Material;
class SpriteRenderer;
class Transform;
class ZombieCharacteristic;

// A corpse placed as scenery: dressed once like a zombie of its kind and marked with a few
// random bullet holes, then left as plain sprites.
class DeadZombie : public Behaviour {
public:
    static void Reflect(TypeBuilder<DeadZombie>& t);

    Ref<Material> materialHolesSkin;
    Ref<ZombieCharacteristic> character;
    Color colorBody = Color::White();
    Color colorLegs = Color::White();
    std::vector<Ref<SpriteRenderer>> spritesOfBody;
    std::vector<Ref<SpriteRenderer>> spritesOfLegs;
    std::vector<Ref<SpriteRenderer>> renders;
    std::vector<Ref<SpriteRenderer>> allRenders;

    // Shows the next hidden sprite under `node`.
    void ShowSpriteMeat(const Transform& node);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Tint();
};

}  // namespace dh
