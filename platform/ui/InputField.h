#pragma once

#include <string>

#include "platform/core/CallbackList.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace dh {

// A line of text the player types into. A click focuses it; typed text and the edit keys
// reach the focused field through the EventSystem. The placeholder shows while it is empty.
class InputField final : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    bool readOnly = false;
    // The most characters (code points) it holds; 0 for no limit.
    int characterLimit = 0;
    CallbackList<std::string> onValueChanged;
    CallbackList<std::string> onEndEdit;

    static void Reflect(TypeBuilder<InputField>& t);

    const std::string& GetText() const { return text; }
    // Cut to characterLimit; fires onValueChanged when the text changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    // Ends editing: fires onEndEdit when it was focused.
    void DeactivateInputField();

    // Typing, ignored unless focused, usable and not read-only.
    void AppendText(const std::string& typed);
    void Backspace();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AcceptsTyping() const;
    void ShowText();

    std::string text;
    bool focused = false;
};

}  // namespace dh
