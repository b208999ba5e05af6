/*
 * On Awake, puts the on-screen buttons where the player saved them, looking each up by its
 * object's name.
 */
#include "player/ButtonsControll.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/DefaultButtonPositions.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

void ButtonsControll::Reflect(TypeBuilder<ButtonsControll>& t) {
    t.Field("version", &ButtonsControll::version).Field("buttons", &ButtonsControll::buttons);
}

void ButtonsControll::Awake() {
    for (const Ref<RectTransform>& button : buttons)
        if (button) PositionButton(*button, version);
    buttons.clear();
}

void ButtonsControll::PositionButton(RectTransform& button, int version) {
    // Recorded before the position is overwritten, so the defaults hold the designed place.
    DefaultButtonPositions::Record(button.GetGameObject().Name(), button.anchoredPosition);
    // Saved positions apply to one layout version; buttons of another keep their designed place
    // and scale.
    if (PlayerPrefsFile::GetInt("versionEditorControlls", 0) != version) return;
    const std::string& name = button.GetGameObject().Name();
    const Vector2 designed = button.anchoredPosition;
    // The designed position is the fallback for a button with nothing stored; the stored z is not
    // used.
    const Vector3 stored = PlayerPrefsFile::GetVector3(name, {designed.x, designed.y, 0.0f});
    button.anchoredPosition = {stored.x, stored.y};
    // Never smaller than half, whatever a damaged save says.
    const float s = std::max(0.5f, PlayerPrefsFile::GetFloat(name + ".scale", 1.0f));
    button.GetTransform().SetLocalScale({s, s});
}

}  // namespace dh
