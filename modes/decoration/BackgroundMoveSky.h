#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"
#include "platform/render/Sprite.h"

namespace dh {

class CameraGame;
class SpriteRenderer;

// The sky behind a room's windows: one of its pictures, taken in turn per scene and
// mirrored every other round, sliding across as the camera travels between the walls.
class BackgroundMoveSky final : public Behaviour {
public:
    // The sky last shown; 0 until the first sky of the run draws where to begin.
    static int& CurrentSkin();

    std::vector<Ref<Sprite>> skin;
    Ref<SpriteRenderer> render;
    Ref<CameraGame> gameCamera;
    Vector3 startPosition{};
    Vector3 targetPosition{};
    float distMove = 0.0f;

    static void Reflect(TypeBuilder<BackgroundMoveSky>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace dh
