/*
 * Chooses the next sky picture for a scene and slides it sideways with the camera. Start advances
 * the shared counter, which picks both picture and mirroring, and works out the two ends of the
 * slide; Update places the sky between them by normalDist.
 */
#include "modes/decoration/BackgroundMoveSky.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "player/CameraGame.h"

namespace dh {

namespace {

// The sky picture of the run.
struct SkySkin {
    int currentSkin = 0;
};

}  // namespace

int& BackgroundMoveSky::CurrentSkin() { return WorldState<SkySkin>().currentSkin; }

void BackgroundMoveSky::Reflect(TypeBuilder<BackgroundMoveSky>& t) {
    t.Field("skin", &BackgroundMoveSky::skin)
        .Field("render", &BackgroundMoveSky::render)
        .Field("gameCamera", &BackgroundMoveSky::gameCamera);
}

void BackgroundMoveSky::Start() {
    if (!render) render = GetComponent<SpriteRenderer>();
    if (!gameCamera) gameCamera = FindObjectOfType<CameraGame>();
    const int count = static_cast<int>(skin.size());
    SpriteRenderer* renderer = render.Get();
    if (count == 0 || !renderer) return;
    if (CurrentSkin() == 0) CurrentSkin() = Random::Range(0, 3 * count);
    ++CurrentSkin();
    Sprite* picture = skin[static_cast<size_t>(CurrentSkin() % count)].Get();
    renderer->sprite.Reset(picture);
    const float width = picture ? picture->RectSize().x / picture->PixelsPerUnit() : 0.0f;
    // The counter's quotient is the round: with 4 pictures, 5 shows picture 1 unmirrored and 9
    // shows it mirrored.
    renderer->flipX = (CurrentSkin() / count) % 2 == 0;
    // The shift comes before startPosition is read, so the slide starts from the shifted place.
    if (renderer->flipX) GetTransform().Translate({Mathf::FloorTo(width, 2), 0.0f});
    // A picture 30 wide with a camera width of 8 slides 14 to the left.
    distMove = width - 2.0f * (gameCamera ? gameCamera->width : 0.0f);
    startPosition = GetTransform().LocalPosition();
    targetPosition = startPosition - Vector3{distMove, 0.0f, 0.0f};
}

void BackgroundMoveSky::Update() {
    const CameraGame* camera = gameCamera.Get();
    if (!camera || skin.empty()) return;
    const float t = Mathf::Clamp01(camera->normalDist);
    GetTransform().SetLocalPosition(startPosition + (targetPosition - startPosition) * t);
}

}  // namespace dh
