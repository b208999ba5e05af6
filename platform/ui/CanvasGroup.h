#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class GameObject;

// Fades and locks a whole branch of UI: the alpha multiplies every graphic below it,
// interactable false disables every control below it and blocksRaycasts false lets the
// pointer pass through. Enabled groups combine up to one with ignoreParentGroups.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(TypeBuilder<CanvasGroup>& t);

    static float AlphaOf(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace dh
