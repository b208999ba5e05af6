#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class RectTransform;

// Puts a level's on-screen buttons where the player moved them in the control layout
// editor, when the stored layout belongs to this `version`; else they keep their designed
// places.
class ButtonsControll final : public Behaviour {
public:
    int version = 0;
    std::vector<Ref<RectTransform>> buttons;

    static void Reflect(TypeBuilder<ButtonsControll>& t);

    // The stored place and size of `button` under its object's name, for layout `version`.
    static void PositionButton(RectTransform& button, int version);

protected:
    void Awake() override;
};

}  // namespace dh
