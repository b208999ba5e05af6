/*
 * Clears and prints one entry of the result table.
 */
#include "screens/menus/ParameterOfResult.h"

#include "platform/ui/Text.h"

namespace dh {

void ParameterOfResult::Reflect(RecordFields<ParameterOfResult>& f) {
    f.Field("name", &ParameterOfResult::name)
        .Field("value", &ParameterOfResult::value)
        .Field("title", &ParameterOfResult::title)
        .Field("text", &ParameterOfResult::text)
        .Field("unit", &ParameterOfResult::unit);
}

// Leaves title and text alone, since only name, value and unit are filled by SetParametr.
void ParameterOfResult::Reset() {
    name.clear();
    value.clear();
    unit.clear();
}

void ParameterOfResult::ShowIn(Text& target, bool keepLabel) const {
    // With the label "Time: ", value "12" and unit "s", keeping it gives "Time: 12s", otherwise
    // "12s".
    if (!keepLabel) target.text.clear();
    target.text += value + unit;
}

}  // namespace dh
