/*
 * Keeps the chosen index within a list of texts and builds the open list on demand as fresh game
 * objects directly under the root canvas. Show creates a clear blocker over the whole canvas, then
 * a panel with one row per option; Hide drops both. The references `list` and `blocker` are the
 * only record of the open state, and IsExpanded reads `list` alone. Every change of the index by
 * code or choice passes the clamp in SetValueWithoutNotify, which also refreshes the caption.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DropdownItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace dh {

namespace {

// Keeps the rows, the chosen one's tint included, inside the list's frame.
constexpr float kListPadding = 5.0f;

// Anchors and pivot all sit at the parent's lower left corner, so a canvas rectangle can be used
// unconverted as position and size. This holds only for direct children of the root canvas.
RectTransform& PlaceAt(GameObject& o, Rect canvasRect) {
    RectTransform& r = RectTransform::Of(o);
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.anchoredPosition = canvasRect.min();
    r.sizeDelta = canvasRect.size();
    return r;
}

void DropQuietly(Ref<GameObject>& ref) {
    GameObject* o = ref.Get();
    if (o && !o->IsDestroying()) {
        o->SetActive(false);  // out of the raycasts now, gone at the end of the frame
        if (World::Exists()) World::Current().Destroy(o);
    }
    // Reset even when the object is already being destroyed, so IsExpanded turns false at once and
    // a new list can be opened in the same frame.
    ref.Reset();
}

}  // namespace

void Dropdown::OptionData::Reflect(RecordFields<OptionData>& r) { r.Field("text", &OptionData::text); }

void Dropdown::Reflect(TypeBuilder<Dropdown>& t) {
    t.Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("listSprite", &Dropdown::listSprite)
        .Field("listColor", &Dropdown::listColor)
        .Field("selectedColor", &Dropdown::selectedColor)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares the clamped result, not the index asked for: with 3 options and value 2,
    // SetValue(9) clamps to 2 again and fires nothing.
    if (value != before) onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound would be -1, so the empty case is split off and keeps 0, an
    // index that then names no option.
    value = options.empty() ? 0 : Mathf::Clamp(index, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Goes back to 0 without firing onValueChanged, even when another option was chosen before.
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value].text : "";
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // The stored value may lie outside the options, as both are reflected fields set from
    // elsewhere; this clamps it and fills the caption without notifying.
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    // The list and its blocker hang under the canvas, not under this object, so disabling the
    // drop-down would leave them on screen.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

// The y axis points up and own.y is the lower edge. With own.y 200, own height 40 and a list 130
// high, the list starts at 70. With own.y 100 there is no room below, so on a canvas 600 high it
// starts at 140, the control's upper edge.
Rect Dropdown::ListRect(Rect own, float height, Vector2 canvasSize) {
    if (own.y - height >= 0) return {own.x, own.y - height, own.width, height};
    if (own.y + own.height + height <= canvasSize.y) return {own.x, own.y + own.height, own.width, height};
    // Reached only when own.y - height is negative, so the clamp gives 0 and the list stands on
    // the canvas's lower edge. The max keeps the bounds in order when the list is taller than the
    // canvas.
    return {own.x, Mathf::Clamp(own.y - height, 0.0f, std::max(0.0f, canvasSize.y - height)), own.width, height};
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty() || !IsActiveAndEnabled()) return;
    Canvas* canvas = RectTransform::RootCanvasOf(GetGameObject());
    if (!canvas) return;
    Transform* top = &canvas->GetTransform();
    const Rect own = RectTransform::CanvasRectOf(GetGameObject());

    // The blocker is created before the panel so that the panel lies above it and the rows get
    // their presses first.
    GameObject* shade = GameObject::Create("Blocker", top);
    PlaceAt(*shade, {0, 0, canvas->Size().x, canvas->Size().y});
    shade->AddComponent<Image>()->color = Color::Clear();
    // Its index stays at the default -1, which Choose takes as closing without a choice.
    auto* closer = shade->AddComponent<DropdownItem>();
    closer->owner = this;
    blocker = shade;

    const float rowHeight = own.height;
    // Rows are as high as the drop-down itself: 4 options at 30 units give 4 * 30 + 2 * 5 = 130.
    const float height = rowHeight * static_cast<float>(options.size()) + 2 * kListPadding;
    GameObject* panel = GameObject::Create("Dropdown List", top);
    PlaceAt(*panel, ListRect(own, height, canvas->Size()));
    auto* background = panel->AddComponent<Image>();
    background->color = listColor;
    if (listSprite) {
        background->sprite = listSprite;
        background->type = Image::Type::Sliced;
    }
    // The action lives on the panel, a separate object, so it holds a reference it can test
    // instead of a bare `this`.
    const Ref<Dropdown> self(this);
    panel->AddComponent<BackKey>()->action = [self] {
        if (self) self->Hide();
    };
    list = panel;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) AddRow(*panel, i, rowHeight);
}

void Dropdown::AddRow(GameObject& panel, int index, float rowHeight) {
    GameObject* row = GameObject::Create("Item " + std::to_string(index) + ": " + options[index].text,
                                         &panel.GetTransform());
    RectTransform& r = RectTransform::Of(*row);
    // Anchored along the panel's upper edge and hung from its own top, so offsets go down: row 2
    // at height 30 starts at -5 - 60 = -65, and its width is the panel's less 10.
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.anchoredPosition = {0, -kListPadding - rowHeight * static_cast<float>(index)};
    r.sizeDelta = {-2 * kListPadding, rowHeight};
    // Only the chosen row is tinted; the others let the list's background show.
    row->AddComponent<Image>()->color = index == value ? selectedColor : Color::Clear();
    auto* item = row->AddComponent<DropdownItem>();
    item->owner = this;
    item->index = index;

    GameObject* label = GameObject::Create("Item Label", &row->GetTransform());
    RectTransform& l = RectTransform::Of(*label);
    l.anchorMin = {0, 0};
    l.anchorMax = {1, 1};
    l.sizeDelta = {-16, 0};
    auto* text = label->AddComponent<Text>();
    text->text = options[index].text;
    text->raycastTarget = false;
    if (const Text* caption = captionText.Get()) {
        text->alignment = caption->alignment;
        text->fontSize = caption->fontSize;
        text->color = caption->color;
        text->font = caption->font;
    } else {
        text->alignment = TextAnchor::MiddleLeft;
    }
}

void Dropdown::Hide() {
    DropQuietly(list);
    DropQuietly(blocker);
}

void Dropdown::Choose(int index) {
    // Closes first, so that onValueChanged handlers already find the list gone.
    Hide();
    if (index >= 0) SetValue(index);
}

std::optional<int> Dropdown::ChosenNumber(std::string_view what) const {
    if (options.empty()) return std::nullopt;
    const std::string& text =
        options[static_cast<size_t>(std::clamp(value, 0, static_cast<int>(options.size()) - 1))].text;
    int number = 0;
    // from_chars skips no blanks and takes no plus sign, and the whole text must be used up: "12"
    // gives 12, while "12x", " 12" and an empty text are refused, as is a number too large for
    // int. "-3" parses but fails the sign test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < 0) {
        Log::Warning(std::string(what) + " option is not a number: \"" + text + "\"");
        return std::nullopt;
    }
    return number;
}

}  // namespace dh
