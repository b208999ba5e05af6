#pragma once

#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"

namespace dh {

class SpriteRenderer;

// How a decorative sprite picks its picture.
enum class ModeSelectSprite { Loop = 0, Corridor = 1, Random = 2, RandomScene = 3, OnceCorridor = 4 };

// A decorative sprite of a room: at load it picks one of its pictures, may flip, shift and
// tilt a little, and is remembered so that the room looks the same when visited again in
// the same corridor. It then removes itself (and its object, when left without a picture).
class SpriteRoom final : public Behaviour {
public:
    static constexpr int showedSlots = 100;
    // Once-only pictures already shown; 0 is a free slot.
    static std::array<int, showedSlots>& Showed();
    static int& CorridorRandom();
    static int& IdSpriteScene();
    static int& AddStepScene();
    static int& RandomScene();

    int rotateRandom = 0;
    float slideX = 0.0f;
    float slideY = 0.0f;
    bool flipX = false;
    bool flipY = false;
    // Remove the object when it ends without a picture even though it has children.
    bool destroy = false;
    ModeSelectSprite modeSelect = ModeSelectSprite::Loop;
    int rangeRandom = 0;
    int preview = 0;
    std::vector<Ref<Sprite>> sprites;
    bool showAllOnce = false;
    std::vector<Ref<Sprite>> onceSprites;
    Ref<SpriteRenderer> render;

    static void Reflect(TypeBuilder<SpriteRoom>& t);
    // The identity a picture is remembered by among the once-only ones.
    static int IdentityOf(const Sprite& sprite);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Sprite* ChoosePicture();
    Sprite* CheckShownOnce(Sprite* picture) const;
    void ShiftAndTilt() const;
    void CleanUp(bool hasPicture);
};

}  // namespace dh
