#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

class Camera;

// The side-scrolling camera: shows 2 × `width` world units across on any screen shape and
// follows the player between the room's walls.
class CameraGame final : public Behaviour {
public:
    float width = 10.0f;
    // How far the camera stays to the left of the player.
    float slide = 0.0f;
    float leftWall = 0.0f;
    float rightWall = 0.0f;
    // 0 at the left end of the camera's travel, 1 at the right end.
    float normalDist = 0.0f;
    float leftPositionWall = 0.0f;
    float rightPositionWall = 0.0f;
    float moveWallDist = 0.0f;
    Ref<Camera> cameraScene;
    Ref<Transform> player;
    Vector3 positionCamera{};
    float widthCurrent = 0.0f;

    static void Reflect(TypeBuilder<CameraGame>& t);

    // Keeps `camera` inside the walls at its current size (for zooms).
    void ClampPosition(Camera& camera);

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace dh
