#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace dh {

class GameObject;

// A choice among texts. A click opens a list of the options below the drop-down (above it
// when the canvas has no room below), on top of its canvas; choosing one sets `value` (its
// index) and closes the list, and a press anywhere else or the back key closes it
// unchanged. The list is drawn with `listSprite` tinted `listColor`, the chosen row with
// `selectedColor`, the rows' texts as the caption's.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        static void Reflect(RecordFields<OptionData>& r);
    };

    std::vector<OptionData> options;
    // Shows the selected option's text.
    Ref<Text> captionText;
    Ref<Sprite> listSprite;
    Color listColor{0.95f, 0.95f, 0.95f, 1.0f};
    Color selectedColor{0.75f, 0.82f, 0.95f, 1.0f};
    CallbackList<int> onValueChanged;

    static void Reflect(TypeBuilder<Dropdown>& t);

    int Value() const { return value; }
    // The chosen option's text read as a whole number of 0 or more; none (logged, naming
    // `what`) when it is not one or there are no options.
    std::optional<int> ChosenNumber(std::string_view what) const;
    // Clamps to the options; fires onValueChanged when the index changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DropdownItem;
    void Choose(int index);
    // Where the open list goes, in canvas units: below, else above, else as far on
    // the canvas as it fits.
    static Rect ListRect(Rect own, float height, Vector2 canvasSize);
    void AddRow(GameObject& panel, int index, float rowHeight);

    int value = 0;
    Ref<GameObject> blocker;
    Ref<GameObject> list;
};

}  // namespace dh
