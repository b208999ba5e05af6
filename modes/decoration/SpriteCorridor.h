#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"

namespace dh {

// A sprite that shows the same one of its skins throughout a run's background skin.
class SpriteCorridor final : public Behaviour {
public:
    // Drawn once per application run.
    static int& SelectedSkin();

    std::vector<Ref<Sprite>> skins;

    static void Reflect(TypeBuilder<SpriteCorridor>& t);

protected:
    void Start() override;
};

}  // namespace dh
