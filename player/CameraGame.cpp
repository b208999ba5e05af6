#include "player/CameraGame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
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
    if (!player && Player::OnStage()) player = &Player::OnStage()->GetTransform();
    leftPositionWall = leftWall + width;
    rightPositionWall = rightWall - width;
    moveWallDist = rightPositionWall - leftPositionWall;
    if (const Camera* camera = cameraScene.Get()) {
        const float y = camera->GetTransform().Position().y;
        bottomWall = y - camera->orthographicSize;
        topWall = y + camera->orthographicSize;
    }
    KeepPlayerInside();
}

// Walls narrower than the player's own template are the ones that count: a room is drawn
// only between its walls, and the view stops there.
void CameraGame::KeepPlayerInside() const {
    const Transform* target = player.Get();
    PlayerMove* walker = target ? target->GetGameObject().GetComponent<PlayerMove>() : nullptr;
    if (!walker || rightWall - leftWall <= 2.0f * playerMargin) return;
    walker->leftWall = std::max(walker->leftWall, leftWall + playerMargin);
    walker->rightWall = std::min(walker->rightWall, rightWall - playerMargin);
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
    t.SetPosition(positionCamera + Vector3{CameraShake::Offset().x, 0.0f, 0.0f});
    normalDist = moveWallDist > 0.0f ? (positionCamera.x - leftPositionWall) / moveWallDist : 0.0f;
}

void CameraGame::ClampPosition(Camera& camera) {
    const float aspect = camera.Aspect();
    const bool withHeight = topWall > bottomWall;
    float fit = aspect > 0.0f ? (rightWall - leftWall) * 0.5f / aspect : camera.orthographicSize;
    if (withHeight) fit = std::min(fit, (topWall - bottomWall) * 0.5f);
    if (fit > 0.0f) camera.orthographicSize = std::min(camera.orthographicSize, fit);
    widthCurrent = aspect * camera.orthographicSize;
    Transform& t = camera.GetTransform();
    Vector3 p = t.Position();
    p.x = Mathf::Clamp(p.x, leftWall + widthCurrent, rightWall - widthCurrent);
    if (withHeight) p.y = Mathf::Clamp(p.y, bottomWall + camera.orthographicSize, topWall - camera.orthographicSize);
    t.SetPosition(p);
}

}  // namespace dh
