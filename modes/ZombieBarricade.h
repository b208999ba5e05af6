#pragma once

#include <optional>
#include <vector>

#include "characters/IZombieBarricade.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class AnimatorSprite;
class AudioClip;
class AudioSource;
class GameObject;
class PlayerMove;
class SpriteRenderer;

// The wall the zombies strike before they reach the player. It wobbles and tilts with each
// hit, falls at health 0 and walks the player back to where the controls take over. Its
// health travels through the run in currentHealth.
class ZombieBarricade final : public Behaviour, public IZombieBarricade {
public:
    static constexpr float maxHealth = 100.0f;
    // Health carried through the run; below 0 while no level has set it.
    static float& CurrentHealth();
    static ZombieBarricade*& OnStage();
    // The carried health, whole while no level has set it.
    static float CarriedHealth() { return CurrentHealth() < 0.0f ? maxHealth : CurrentHealth(); }

    float health = maxHealth;
    Ref<SpriteRenderer> indicatorHealth;
    Ref<PlayerMove> player;
    float targetPositionX = 0.0f;
    Ref<AnimatorSprite> animatorWall;
    Ref<AudioSource> sourceAudio;
    Ref<AudioClip> soundDamage;
    Ref<AudioClip> soundBreak;
    float angleBreak = 0.0f;
    std::vector<Ref<GameObject>> buttonsControlls;
    float rotate = 0.0f;
    float rotationWallStart = 0.0f;
    float rotationWallEnd = 0.0f;

    static void Reflect(TypeBuilder<ZombieBarricade>& t);
    // Health as a fraction of full, floored to hundredths.
    static float Fraction(float value);

    Transform& BarricadeTransform() const override;
    void OnStrikeZombie(float damage) override;
    float UpdateInidicatorHealth(float value);
    bool IsBroken() const { return health == 0.0f; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fall();
    void ShowStage(float fraction);
    Transform& Wall() const;
    bool removed = false;
    // The player's right bound before the wall held him back.
    std::optional<float> openRightWall;
};

}  // namespace dh
