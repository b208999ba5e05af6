/*
 * Holds the text and a focus flag that is separate from the event system's selection. Every edit
 * passes through SetText, which applies the limit, updates the shown text and then notifies. Focus
 * ends through DeactivateInputField, whether by key, deselection or disabling.
 */
#include "platform/ui/InputField.h"

#include "platform/core/TypeBuilder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

namespace dh {

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Field("text", &InputField::text)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("readOnly", &InputField::readOnly)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::SetText(const std::string& value) {
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compared after the cut, so typing into a full field notifies nobody.
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = characterLimit > 0 ? Utf8::Truncate(value, characterLimit) : Utf8::Valid(value);
    ShowText();
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    focused = true;
    // Focusing by code takes the selection too, which deselects the former field and ends its
    // edit. After a click the press has usually selected this object already.
    EventSystem::SetSelected(&GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the callback, so a nested call returns at once and onEndEdit fires once per
    // edit.
    focused = false;
    onEndEdit.Invoke(text);
}

bool InputField::AcceptsTyping() const { return focused && !readOnly && IsActiveAndEnabled() && IsInteractable(); }

void InputField::AppendText(const std::string& typed) {
    if (AcceptsTyping()) SetText(text + typed);
}

void InputField::Backspace() {
    if (AcceptsTyping() && !text.empty()) SetText(Utf8::DropLast(text));
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Applies the limit to text that was set directly, such as by scene data, and shows it without
    // notifying.
    SetTextWithoutNotify(text);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ShowText() {
    if (Text* shown = textComponent.Get()) shown->text = text;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty());
}

}  // namespace dh
