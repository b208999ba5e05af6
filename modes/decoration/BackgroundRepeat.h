#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

class Camera;
class SpriteRenderer;

// The horizontal extent of a background strip, in its own space.
struct RenderBounds {
    float left = 0.0f;
    float right = 0.0f;
    float dist = 0.0f;
};

// A background strip that repeats endlessly: a picture whose right edge the camera's left
// edge has passed jumps ahead by the strip's width.
class BackgroundRepeat final : public Behaviour {
public:
    std::vector<Ref<SpriteRenderer>> renders;
    RenderBounds rectRender;
    Ref<Camera> gameCamera;
    std::vector<Vector3> startPosition;
    std::vector<float> slidePosition;

    static void Reflect(TypeBuilder<BackgroundRepeat>& t);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace dh
