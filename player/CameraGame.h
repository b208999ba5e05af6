#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

class Camera;

// The side-scrolling camera: shows 2 × `width` world units across on any screen shape and
// follows the player between the room's walls. The player walks no further than the camera
// can follow him, so he never leaves the view or the room's drawn area.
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
    // The room's drawn height: the floor and ceiling of the view the level starts with.
    float bottomWall = 0.0f;
    float topWall = 0.0f;
    // How far inside a wall the player's middle stops, so his whole body stays in view.
    static constexpr float playerMargin = 0.6f;
    Ref<Camera> cameraScene;
    Ref<Transform> player;
    Vector3 positionCamera{};
    float widthCurrent = 0.0f;

    static void Reflect(TypeBuilder<CameraGame>& t);

    // Keeps `camera` inside the room's drawn area at its current size (for zooms); a size
    // that would show more than the room is cut to what fits.
    void ClampPosition(Camera& camera);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void KeepPlayerInside() const;
};

}  // namespace dh
