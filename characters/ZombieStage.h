#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Sprite;
class SpriteRenderer;

// The look of a body's sprites, parallel by index.
struct ZombieDetails {
    std::vector<Ref<Sprite>> sprites;
    std::vector<Color> colors;
    std::vector<bool> enabled;
};

// Carries the look of a body from one scene to the next: a `save` stage records its
// renderers when told to, a `read` stage dresses its renderers with what was recorded.
class ZombieStage : public Behaviour {
public:
    enum class Operation { save = 0, read = 1 };

    static ZombieDetails details;
    static bool saved;

    static void Reflect(TypeBuilder<ZombieStage>& t);

    Operation action = Operation::save;
    std::vector<Ref<SpriteRenderer>> renders;

    void Save();

protected:
    void Awake() override;
};

}  // namespace dh
