#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class Text;

// A named figure of the run that just ended, or the text that shows one.
struct ParameterOfResult {
    std::string name;
    std::string value;
    // Keep the text's own content as a label before the value.
    bool title = false;
    Ref<Text> text;
    std::string unit;

    static void Reflect(RecordFields<ParameterOfResult>& f);
    void Reset();
    // Writes value and unit into `target`, after its label when this is a title.
    void ShowIn(Text& target, bool keepLabel) const;
};

}  // namespace dh
