#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

// An orthographic camera looking along +z at its object's x, y. Screen points are in
// pixels with (0, 0) at the lower left corner; z of a screen point is the distance from
// the camera along the view axis.
class Camera : public Behaviour {
public:
    ~Camera() override;

    float orthographicSize = 5.0f;  // half the view height in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Width / height; 0 follows the screen.
    float aspect = 0.0f;

    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector2 ViewportToWorldPoint(Vector2 viewport) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* Main();

    static void Reflect(TypeBuilder<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dh
