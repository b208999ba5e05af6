#include "player/CameraGame.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "player/Player.h"
#include "weapons/CameraShake.h"

namespace dh {

void CameraGame::Reflect(TypeBuilder<CameraGame>& t) {
    t.Field("width", &CameraGame::width)
        .Field("slide", &CameraGame::slide)
        .Field("leftWall", &CameraGame::leftWall)
        .Field("rightWall", &CameraGame::rightWall)
        .Field("cameraScene", &CameraGame::cameraScene)
        .Field("player", &CameraGame::player);
}

void CameraGame::Start() {
    if (!cameraScene) cameraScene = GetComponent<Camera>();
    if (Camera* camera = cameraScene.Get()) {
        // Rounded to hundredths, half to even.
        camera->orthographicSize = std::nearbyint(width / camera->Aspect() * 100.0f) / 100.0f;
    }
    if (!player && Player::onStage) player = &Player::onStage->GetTransform();
    leftPositionWall = leftWall + width;
    rightPositionWall = rightWall - width;
    moveWallDist = rightPositionWall - leftPositionWall;
}

void CameraGame::LateUpdate() {
    const Transform* target = player.Get();
    if (!target) return;
    Transform& t = GetTransform();
    positionCamera = t.Position();
    // A room narrower than the view keeps the camera on its middle.
    positionCamera.x = moveWallDist > 0.0f
                           ? Mathf::Clamp(target->Position().x - slide, leftPositionWall, rightPositionWall)
                           : (leftPositionWall + rightPositionWall) * 0.5f;
    // A rocket's shake moves the camera on both axes; the follow owns x, so it carries the
    // shake's x, while the shake's y is already in the position read above.
    t.SetPosition(positionCamera + Vector3{CameraShake::offset.x, 0.0f, 0.0f});
    normalDist = moveWallDist > 0.0f ? (positionCamera.x - leftPositionWall) / moveWallDist : 0.0f;
}

void CameraGame::ClampPosition(Camera& camera) {
    widthCurrent = camera.Aspect() * camera.orthographicSize;
    Transform& t = camera.GetTransform();
    Vector3 p = t.Position();
    p.x = Mathf::Clamp(p.x, leftWall + widthCurrent, rightWall - widthCurrent);
    t.SetPosition(p);
}

}  // namespace dh
