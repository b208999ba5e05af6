#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class Transform;

// Groups of alternative furniture: below each child, one member of every group of two or
// more is kept at random, walking down into the kept one.
class BackgroundGenerator final : public Behaviour {
public:
    std::vector<Ref<Transform>> furnituries;
    Ref<Transform> selected;

    static void Reflect(TypeBuilder<BackgroundGenerator>&) {}

protected:
    void Start() override;
};

}  // namespace dh
