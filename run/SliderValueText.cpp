/*
 * Formats a slider's value each frame and puts it on the text of the same object.
 */
#include "run/SliderValueText.h"

#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "run/GameLanguage.h"

namespace dh {

void SliderValueText::Reflect(TypeBuilder<SliderValueText>& t) {
    t.Field("slider", &SliderValueText::slider)
        .Field("scale", &SliderValueText::scale)
        .Field("decimals", &SliderValueText::decimals, Within<int>{0, 3})
        .Field("floorValue", &SliderValueText::floorValue)
        .Field("unitRussian", &SliderValueText::unitRussian)
        .Field("unitEnglish", &SliderValueText::unitEnglish);
}

std::string SliderValueText::Shown(float value) const {
    // Flooring comes before scaling: 2.7 with scale 10 shows 20, not 27.
    const float whole = floorValue ? std::floor(value) : value;
    const double shown = std::isfinite(whole * scale) ? static_cast<double>(whole * scale) : 0.0;
    // The largest float has 39 digits before the point; with a sign, the point and three decimals
    // it still fits.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, shown);
    std::string text = digits;
    const bool english = GameLanguage::IsEnglish();
    if (!english) {
        if (const size_t mark = text.find('.'); mark != std::string::npos) text[mark] = ',';
    }
    return text + (english ? unitEnglish : unitRussian);
}

void SliderValueText::LateUpdate() {
    const Slider* source = slider.Get();
    Text* text = GetComponent<Text>();
    if (!source || !text) return;
    std::string shown = Shown(source->Value());
    // Polling each frame also catches a change of language; assigning only on a difference avoids
    // needless changes to the text.
    if (text->text != shown) text->text = std::move(shown);
}

}  // namespace dh
