#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class Text;

// A single text that shows one figure of the result table.
class GameResultVariable final : public Behaviour {
public:
    std::string nameVariable;
    bool title = false;
    Ref<Text> text;
    // Empty the figure's slot once it is shown.
    bool reset = false;
    Callback show;

    static void Reflect(TypeBuilder<GameResultVariable>& t);

protected:
    void Start() override;
};

}  // namespace dh
