/*
 * Settles the look of one decorative sprite at start and then removes the component. A look found
 * in SpriteRoomInfo is used as it is; otherwise a picture is chosen, checked against the once-only
 * list, varied and recorded. The statics are shared by all pieces: Awake prepares the numbers that
 * ChoosePicture reads in Start, and the list of shown pictures lasts across scenes until it fills
 * up or is reset.
 */
#include "modes/decoration/SpriteRoom.h"

#include <algorithm>
#include <functional>
#include <string>

#include "modes/decoration/BackgroundRandom.h"
#include "modes/decoration/SpriteRoomInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

std::array<int, SpriteRoom::showedSlots> SpriteRoom::showed{};
int SpriteRoom::corridorRandom = -1;
int SpriteRoom::idSpriteScene = -1;
int SpriteRoom::addStepScene = 0;
int SpriteRoom::randomScene = 0;

void SpriteRoom::Reflect(TypeBuilder<SpriteRoom>& t) {
    t.Field("rotateRandom", &SpriteRoom::rotateRandom)
        .Field("slideX", &SpriteRoom::slideX)
        .Field("slideY", &SpriteRoom::slideY)
        .Field("flipX", &SpriteRoom::flipX)
        .Field("flipY", &SpriteRoom::flipY)
        .Field("destroy", &SpriteRoom::destroy)
        .Field("modeSelect", &SpriteRoom::modeSelect)
        .Field("rangeRandom", &SpriteRoom::rangeRandom)
        .Field("preview", &SpriteRoom::preview)
        .Field("sprites", &SpriteRoom::sprites)
        .Field("showAllOnce", &SpriteRoom::showAllOnce)
        .Field("onceSprites", &SpriteRoom::onceSprites)
        .Field("render", &SpriteRoom::render);
}

void SpriteRoom::ResetStatics() {
    showed.fill(0);
    corridorRandom = -1;
    idSpriteScene = -1;
    addStepScene = 0;
    randomScene = 0;
}

// Built from the name, so two sprites with the same name count as one picture. The mask keeps the
// value from being negative, and a hash of 0 becomes 1 because 0 marks a free slot.
int SpriteRoom::IdentityOf(const Sprite& sprite) {
    const int id = static_cast<int>(std::hash<std::string>{}(sprite.Name()) & 0x7fffffff);
    return id != 0 ? id : 1;
}

void SpriteRoom::Awake() {
    if (corridorRandom == -1) corridorRandom = Random::Range(0, 100);
    if (idSpriteScene == -1) idSpriteScene = Random::Range(0, 100);
    randomScene = Random::Range(0, 200);
    // OnDestroy sets the step to 1 rather than adding to it, and the first Awake afterwards uses
    // it up, so Loop moves on by one picture however many pieces were destroyed.
    idSpriteScene += addStepScene;
    addStepScene = 0;
}

void SpriteRoom::OnDestroy() { addStepScene = 1; }

void SpriteRoom::Start() {
    if (!render) render = GetComponent<SpriteRenderer>();
    SpriteRenderer* renderer = render.Get();
    if (!renderer) {
        Log::Warning("SpriteRoom: no sprite renderer on " + GetGameObject().Path());
        Destroy(this);
        return;
    }
    if (!SpriteRoomInfo::Load(*renderer)) {
        // Falling back to the renderer's own picture also keeps the list from being empty, which
        // ChoosePicture needs for its division by n.
        if (sprites.empty()) sprites.emplace_back(renderer->sprite.Get());
        Sprite* picture = ChoosePicture();
        if (flipX && Random::Value() >= 0.5f) renderer->flipX = !renderer->flipX;
        if (flipY && Random::Value() >= 0.5f) renderer->flipY = !renderer->flipY;
        picture = CheckShownOnce(picture);
        renderer->sprite.Reset(picture);
        ShiftAndTilt();
        // Recorded last, once picture, flips, shift and tilt are final.
        SpriteRoomInfo::Add(*renderer);
    }
    CleanUp(renderer->sprite.Get() != nullptr);
}

Sprite* SpriteRoom::ChoosePicture() {
    const int n = static_cast<int>(sprites.size());
    const int a = std::max(1, BackgroundRandom::selectedSkin);
    // Wraps in both directions: with 3 sprites, index 7 gives 1 and index -1 gives 2.
    auto at = [this, n](int index) { return sprites[static_cast<size_t>(((index % n) + n) % n)].Get(); };
    switch (modeSelect) {
    case ModeSelectSprite::Loop: return at(idSpriteScene);
    // The factor is at least 1, so the picture still changes with the corridor when the background
    // skin is 0 or unset. An offset of 7, skin 2 and corridor 3 give 13, which is picture 3 of 5.
    case ModeSelectSprite::Corridor: return at(corridorRandom + a * BackgroundRandom::corridor);
    case ModeSelectSprite::Random: {
        // A rangeRandom above the number of sprites leaves room for no picture at all: 4 sprites
        // with a range of 10 come out empty 6 times in 10.
        rangeRandom = std::max(rangeRandom, n);
        const int c = Random::Range(0, rangeRandom);
        return c < n ? at(c) : nullptr;
    }
    case ModeSelectSprite::RandomScene: return at(randomScene);
    // Corridor 1 shows the first picture, and corridors past the last picture stay on it.
    case ModeSelectSprite::OnceCorridor: return at(std::max(1, std::min(BackgroundRandom::corridor, n)) - 1);
    }
    return nullptr;
}

// Returns null for a picture already on the list, even if this piece does not treat it as
// once-only itself. Entries fill from the front without gaps, so the search ends at the first free
// slot.
Sprite* SpriteRoom::CheckShownOnce(Sprite* picture) const {
    int index = 0;
    while (picture && index < showedSlots && showed[static_cast<size_t>(index)] != 0) {
        if (showed[static_cast<size_t>(index)] == IdentityOf(*picture)) {
            Log::Warning("Delete:" + picture->Name());
            return nullptr;
        }
        ++index;
    }
    index = std::min(index, showedSlots - 1);
    // Reaching the last slot empties the whole list and lets this picture through unrecorded, so
    // at most 99 are remembered and may then appear again.
    if (index == showedSlots - 1) {
        showed.fill(0);
        return picture;
    }
    if (!picture) return nullptr;
    const bool once = showAllOnce || std::any_of(onceSprites.begin(), onceSprites.end(),
                                                 [picture](const Ref<Sprite>& s) { return s.Get() == picture; });
    if (once) {
        Log::Info("Add:" + picture->Name());
        showed[static_cast<size_t>(index)] = IdentityOf(*picture);
    }
    return picture;
}

void SpriteRoom::ShiftAndTilt() const {
    const float dx = Mathf::FloorTo(Random::Range(-slideX, slideX), 2);
    const float dy = Mathf::FloorTo(Random::Range(-slideY, slideY), 2);
    // Whole numbers halved below give steps of 0.5: a rotateRandom of 5 draws from -10 to 10 and
    // tilts by -5 to 5.
    const int tilt = Random::Range(-2 * rotateRandom, 2 * rotateRandom + 1);
    Transform& transform = GetTransform();
    transform.Rotate(static_cast<float>(tilt) * 0.5f);
    transform.Translate({dx, dy});
}

// With a picture, just this component goes. Without one, the whole object goes if it has no
// children or destroy is set; otherwise it stays for its children and loses its renderer as well.
void SpriteRoom::CleanUp(bool hasPicture) {
    GameObject& object = GetGameObject();
    if (!hasPicture && (object.Children().empty() || destroy)) {
        Destroy(&object);
        return;
    }
    Destroy(this);
    if (!hasPicture && render) Destroy(render.Get());
}

}  // namespace dh
