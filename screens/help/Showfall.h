#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/ui/Rect.h"
#include "screens/help/Showflake.h"

namespace dh {

class Sprite;
class SpriteRenderer;

// Falling snow over a menu: `quantity` flakes, all moved by this one loop. Its own sprite
// renderer is the flakes' model for colour and sorting.
class Showfall final : public Behaviour {
public:
    static bool& Enable();

    int quantity = 50;
    Vector2 gravity{};
    Rect ground{};
    std::vector<Ref<Sprite>> sprities;
    std::vector<Showflake> showflakes;
    Ref<SpriteRenderer> render;

    static void Reflect(TypeBuilder<Showfall>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace dh
