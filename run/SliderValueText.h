#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Slider;
class Text;

// Shows a slider's value on the text of its object, so a slider never stands without its
// figure: the value times `scale`, with `decimals` digits after the language's decimal mark,
// then the unit of the chosen language.
class SliderValueText : public Behaviour {
public:
    Ref<Slider> slider;
    float scale = 1.0f;
    int decimals = 0;
    // Cut down to a whole number first, for a slider whose reader floors its value.
    bool floorValue = false;
    std::string unitRussian;
    std::string unitEnglish;

    static void Reflect(TypeBuilder<SliderValueText>& t);

    std::string Shown(float value) const;

protected:
    void LateUpdate() override;
};

}  // namespace dh
