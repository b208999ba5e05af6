/*
 * Dresses a background set with a look that is kept until ResetSkin. Start takes the stored choice
 * or a drawn one, corrects and applies it, writes it back and then removes the component. LastID
 * remembers which set started last, because the static ResetSkin has no object to ask for the key
 * it must delete.
 */
#include "modes/decoration/BackgroundRandom.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

namespace {

// The background set chosen and the corridor the decorations follow.
struct BackgroundChoice {
    int selectedSkin = -1;
    int corridor = 1;
    std::string lastID;
};

}  // namespace

int& BackgroundRandom::SelectedSkin() { return WorldState<BackgroundChoice>().selectedSkin; }
int& BackgroundRandom::Corridor() { return WorldState<BackgroundChoice>().corridor; }
std::string& BackgroundRandom::LastID() { return WorldState<BackgroundChoice>().lastID; }

namespace {

std::string SkinKey(const std::string& id) { return id + ".selectedSkin"; }

}  // namespace

void SkinBackgroundRandom::Reflect(RecordFields<SkinBackgroundRandom>& f) {
    f.Field("name", &SkinBackgroundRandom::name)
        .Field("colorCamera", &SkinBackgroundRandom::colorCamera)
        .Field("sprites", &SkinBackgroundRandom::sprites);
}

void BackgroundRandom::Reflect(TypeBuilder<BackgroundRandom>& t) {
    t.Field("ID", &BackgroundRandom::ID)
        .Field("currentSprite", &BackgroundRandom::currentSprite)
        .Field("skins", &BackgroundRandom::skins);
}

void BackgroundRandom::ResetSkin() {
    SelectedSkin() = -1;
    Corridor() = 1;
    PlayerPrefsFile::DeleteKey(SkinKey(LastID()));
}

void BackgroundRandom::Start() {
    LastID() = ID;
    const int count = static_cast<int>(skins.size());
    // The value count stands for the scene's own look: with 3 skins, 0 to 2 pick a skin and 3
    // changes nothing.
    SelectedSkin() = PlayerPrefsFile::GetInt(SkinKey(ID), Random::Range(0, count + 1));
    // A stored choice beyond the skins (after a content change) keeps the scene's look.
    if (SelectedSkin() < 0 || SelectedSkin() > count) SelectedSkin() = count;
    if (SelectedSkin() != count) ApplySkin(skins[static_cast<size_t>(SelectedSkin())]);
    // Written after the range check, so a corrected choice replaces the stored one.
    PlayerPrefsFile::SetInt(SkinKey(ID), SelectedSkin());
    Destroy(this);
}

void BackgroundRandom::ApplySkin(const SkinBackgroundRandom& skin) {
    if (Camera* camera = Camera::Main()) camera->backgroundColor = skin.colorCamera;
    renders.clear();
    for (SpriteRenderer* renderer : GetGameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        renders.emplace_back(renderer);
        for (size_t j = 0; j < currentSprite.size(); ++j) {
            if (renderer->sprite.Get() != currentSprite[j].Get()) continue;
            // A skin with fewer pictures than the set leaves the rest as they are.
            if (j < skin.sprites.size()) renderer->sprite = skin.sprites[j];
            // Stops at the first match; going on would compare the new picture with later entries
            // and could swap it again.
            break;
        }
    }
}

}  // namespace dh
