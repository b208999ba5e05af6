#pragma once

#include "modes/IInteractionArea.h"
#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// The end of a corridor: its use button counts the corridor as passed and opens every
// door again. It acts once.
class ResultNextCorridor final : public Behaviour, public IInteractionArea {
public:
    static void Reflect(TypeBuilder<ResultNextCorridor>& t);

    void OnAreaEnable(bool) override {}
    void OnActiveArea() override {}
    void OnInactiveArea() override {}
    void OnActivationArea() override;
};

}  // namespace dh
