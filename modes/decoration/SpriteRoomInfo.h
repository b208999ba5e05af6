#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"

namespace dh {

class SpriteRenderer;
class Transform;

// The chosen look of one decorative sprite, kept in memory so that a room visited again
// in the same corridor looks the same. An object is known by its scene and its name.
struct SpriteRoomInfo {
    int sceneHashCode = 0;
    int hash = 0;
    Vector3 position{};
    float rotation = 0.0f;
    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;

    static std::vector<SpriteRoomInfo>& Objects();

    // Puts back the remembered look; false when there is none.
    static bool Load(SpriteRenderer& render);
    static void Add(const SpriteRenderer& render);
    static void Reset();
    // Forgets the looks of the loaded scene.
    static void ResetCurrentScene();
    static void Remove(const SpriteRoomInfo& info);
    static int GetHash(const Transform& transform);
};

}  // namespace dh
