/*
 * Dresses a scene in a stored or newly drawn skin, then removes its own component. The choice
 * stays in the static selectedSkin, where other decorations read it, and in the preferences, where
 * the next Start finds it under the same ID.
 */
#include "modes/decoration/BackgroundRandom.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/PlayerPrefsFile.h"

namespace dh {

int BackgroundRandom::selectedSkin = -1;
int BackgroundRandom::corridor = 1;
std::string BackgroundRandom::lastID;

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

void BackgroundRandom::ResetStatics() {
    selectedSkin = -1;
    corridor = 1;
    lastID.clear();
}

// The component is gone after its Start, so the key comes from lastID, and just the last set
// started is forgotten.
void BackgroundRandom::ResetSkin() {
    selectedSkin = -1;
    corridor = 1;
    PlayerPrefsFile::DeleteKey(SkinKey(lastID));
}

void BackgroundRandom::Start() {
    lastID = ID;
    const int count = static_cast<int>(skins.size());
    // The value count stands for the scene's own look: three skins draw from 0 to 3, and 3 changes
    // nothing. The draw is made on each call but matters just when no choice is stored.
    selectedSkin = PlayerPrefsFile::GetInt(SkinKey(ID), Random::Range(0, count + 1));
    // A stored choice beyond the skins (after a content change) keeps the scene's look.
    if (selectedSkin < 0 || selectedSkin > count) selectedSkin = count;
    if (selectedSkin != count) ApplySkin(skins[static_cast<size_t>(selectedSkin)]);
    PlayerPrefsFile::SetInt(SkinKey(ID), selectedSkin);
    Destroy(this);
}

void BackgroundRandom::ApplySkin(const SkinBackgroundRandom& skin) {
    if (Camera* camera = Camera::Main()) camera->backgroundColor = skin.colorCamera;
    renders.clear();
    for (SpriteRenderer* renderer : GetGameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        renders.emplace_back(renderer);
        for (size_t j = 0; j < currentSprite.size(); ++j) {
            if (renderer->sprite.Get() != currentSprite[j].Get()) continue;
            if (j < skin.sprites.size()) renderer->sprite = skin.sprites[j];
            // Stopping at the first match keeps a replacement that is itself listed in
            // currentSprite from being replaced again. A skin with too few sprites leaves the old
            // picture.
            break;
        }
    }
}

}  // namespace dh
