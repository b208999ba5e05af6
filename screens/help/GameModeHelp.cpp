/*
 * Makes the mode entries on one object behave like a radio group. Awake wires the buttons and
 * gathers the entries, Start reopens the one matching the stored choice, and Show closes the whole
 * group before opening its own entry. The chosen scene name sits in world state rather than in a
 * component, so the entries agree on it and LoadScene can check against it.
 */
#include "screens/help/GameModeHelp.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/help/SoundMute.h"

namespace dh {

namespace {

// The mode the help shows.
struct HelpChoice {
    std::string selectedMode;
};

}  // namespace

std::string& GameModeHelp::SelectedMode() { return WorldState<HelpChoice>().selectedMode; }

void GameModeHelp::Reflect(TypeBuilder<GameModeHelp>& t) {
    t.Field("buttonShow", &GameModeHelp::buttonShow)
        .Field("buttonPlay", &GameModeHelp::buttonPlay)
        .Field("image", &GameModeHelp::image)
        .Field("title", &GameModeHelp::title)
        .Field("text", &GameModeHelp::text)
        .Field("screenshot", &GameModeHelp::screenshot)
        .Field("sceneName", &GameModeHelp::sceneName)
        .Method("Show", &GameModeHelp::Show)
        .Method("Hide", &GameModeHelp::Hide)
        .Method("LoadScene", &GameModeHelp::LoadScene)
        .Method("SetActiveComponents", &GameModeHelp::SetActiveComponents);
}

void GameModeHelp::Awake() {
    const Ref<GameModeHelp> self(this);
    if (buttonShow)
        buttonShow->onClick.AddListener([self] {
            if (self) self->Show();
        });
    if (buttonPlay)
        buttonPlay->onClick.AddListener([self] {
            if (self) self->LoadScene();
        });
    // The gathered list includes this component too, since it sits on the same object.
    screenHelp.clear();
    for (GameModeHelp* help : GetGameObject().GetComponents<GameModeHelp>()) screenHelp.emplace_back(help);
}

void GameModeHelp::OnEnable() { SoundMute::Mute(audioVolume); }

void GameModeHelp::OnDisable() { SoundMute::Restore(audioVolume); }

void GameModeHelp::Start() {
    // With nothing chosen yet, the scene marks its default mode by a show button that
    // starts non-interactable.
    const bool markedDefault = SelectedMode().empty() && buttonShow && !buttonShow->interactable;
    // Show stores `sceneName`, so once an entry with a scene name has opened, a later entry's
    // Start finds the choice set and its own default mark no longer counts.
    if (SelectedMode() == sceneName || markedDefault) Show();
}

void GameModeHelp::Show() {
    // The list contains this entry as well, so its own activation has to come after the loop or it
    // would be switched off again.
    for (const Ref<GameModeHelp>& help : screenHelp)
        if (help) help->SetActiveComponents(false);
    SetActiveComponents(true);
    if (Image* picture = image.Get()) picture->sprite = screenshot;
    SelectedMode() = sceneName;
}

void GameModeHelp::Hide() { SetActiveComponents(false); }

void GameModeHelp::SetActiveComponents(bool value) {
    if (title) title->GetGameObject().SetActive(value);
    if (text) text->GetGameObject().SetActive(value);
    if (buttonShow) buttonShow->interactable = !value;
}

void GameModeHelp::LoadScene() {
    // One press of a shared play button reaches each entry listening to it, and this test stops
    // those whose scene is not selected. The empty name is refused separately because it would
    // equal a choice not yet made.
    if (SelectedMode() != sceneName || sceneName.empty()) return;
    World::Current().RequestSceneLoad(sceneName);
}

}  // namespace dh
