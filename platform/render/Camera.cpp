/*
 * Converts between world units, viewport fractions and screen pixels for an orthographic view, and
 * keeps the list of enabled cameras from which Main picks. OnEnable and OnDisable maintain that
 * list, so its order is the order of enabling. The view is centred on the object's position and
 * sized by orthographicSize and Aspect.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Screen.h"

namespace dh {
namespace {

std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> live;
    return live;
}

}  // namespace

// Takes the camera off the list so that Main cannot return a dangling pointer. If it was disabled
// before, the erase finds nothing.
Camera::~Camera() { OnDisable(); }

float Camera::Aspect() const {
    return aspect > 0.0f ? aspect : static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    // The viewport runs from 0 to 1 with the camera at 0.5. With size 5, aspect 2 and a screen 800
    // wide, a point 5 units right of the camera gives 5 / 20 + 0.5 = 0.75, which is pixel 600.
    const float vx = (world.x - eye.x) / (2.0f * halfWidth) + 0.5f;
    const float vy = (world.y - eye.y) / (2.0f * halfHeight) + 0.5f;
    return {vx * static_cast<float>(PixelWidth()), vy * static_cast<float>(PixelHeight()), world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform().Position();
    const Vector2 world = ViewportToWorldPoint(
        {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight())});
    // The inverse of WorldToScreenPoint: z is a distance from the camera, so the camera's own z is
    // added back.
    return {world.x, world.y, eye.z + screen.z};
}

Vector2 Camera::ViewportToWorldPoint(Vector2 viewport) const {
    const Vector3 eye = GetTransform().Position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * Aspect();
    return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth, eye.y + (viewport.y - 0.5f) * 2.0f * halfHeight};
}

Camera* Camera::Main() {
    const auto& live = LiveCameras();
    for (Camera* c : live)
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
    return live.empty() ? nullptr : live.front();
}

void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() {
    auto& live = LiveCameras();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("aspect", &Camera::aspect);
}

}  // namespace dh
