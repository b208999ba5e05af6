/*
 * Picks, varies and remembers the picture of a decorative sprite when its room loads. Awake
 * prepares the draws that all instances share in world state. Start then either restores a look
 * from SpriteRoomInfo or chooses, flips, checks, shifts and records a new one, and ends in
 * CleanUp, which removes the component. Awake has to come first, because the choice reads numbers
 * that start at -1 until drawn.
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

namespace {

// Which room pictures were shown lately and the draw of this scene.
struct RoomDecorationDraw {
    std::array<int, SpriteRoom::showedSlots> showed{};
    int corridorRandom = -1;
    int idSpriteScene = -1;
    int addStepScene = 0;
    int randomScene = 0;
};

}  // namespace

std::array<int, SpriteRoom::showedSlots>& SpriteRoom::Showed() { return WorldState<RoomDecorationDraw>().showed; }
int& SpriteRoom::CorridorRandom() { return WorldState<RoomDecorationDraw>().corridorRandom; }
int& SpriteRoom::IdSpriteScene() { return WorldState<RoomDecorationDraw>().idSpriteScene; }
int& SpriteRoom::AddStepScene() { return WorldState<RoomDecorationDraw>().addStepScene; }
int& SpriteRoom::RandomScene() { return WorldState<RoomDecorationDraw>().randomScene; }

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

int SpriteRoom::IdentityOf(const Sprite& sprite) {
    // Masking keeps 31 bits, so the id is never negative, and 0 becomes 1 because 0 marks a free
    // slot in Showed.
    const int id = static_cast<int>(std::hash<std::string>{}(sprite.Name()) & 0x7fffffff);
    return id != 0 ? id : 1;
}

void SpriteRoom::Awake() {
    if (CorridorRandom() == -1) CorridorRandom() = Random::Range(0, 100);
    if (IdSpriteScene() == -1) IdSpriteScene() = Random::Range(0, 100);
    RandomScene() = Random::Range(0, 200);
    // The step is cleared as soon as it is added, so among instances waking together the first
    // moves the Loop picture on and the rest add 0.
    IdSpriteScene() += AddStepScene();
    AddStepScene() = 0;
}

// Setting 1 rather than counting up makes several destroyed sprites advance the next Awake by a
// single step.
void SpriteRoom::OnDestroy() { AddStepScene() = 1; }

void SpriteRoom::Start() {
    if (!render) render = GetComponent<SpriteRenderer>();
    SpriteRenderer* renderer = render.Get();
    if (!renderer) {
        Log::Warning("SpriteRoom: no sprite renderer on " + GetGameObject().Path());
        Destroy(this);
        return;
    }
    if (!SpriteRoomInfo::Load(*renderer)) {
        // An empty list falls back to the renderer's own picture, which also keeps the divisor in
        // ChoosePicture above zero.
        if (sprites.empty()) sprites.emplace_back(renderer->sprite.Get());
        Sprite* picture = ChoosePicture();
        if (flipX && Random::Value() >= 0.5f) renderer->flipX = !renderer->flipX;
        if (flipY && Random::Value() >= 0.5f) renderer->flipY = !renderer->flipY;
        picture = CheckShownOnce(picture);
        renderer->sprite.Reset(picture);
        ShiftAndTilt();
        // Recorded last, so that the stored look includes the flips, shift and tilt; a look
        // without a picture is recorded too.
        SpriteRoomInfo::Add(*renderer);
    }
    CleanUp(renderer->sprite.Get() != nullptr);
}

Sprite* SpriteRoom::ChoosePicture() {
    const int n = static_cast<int>(sprites.size());
    const int a = std::max(1, BackgroundRandom::SelectedSkin());
    // Wraps both ways: with 4 pictures, index 9 gives 1 and index -1 gives 3.
    auto at = [this, n](int index) { return sprites[static_cast<size_t>(((index % n) + n) % n)].Get(); };
    switch (modeSelect) {
    case ModeSelectSprite::Loop: return at(IdSpriteScene());
    case ModeSelectSprite::Corridor: return at(CorridorRandom() + a * BackgroundRandom::Corridor());
    case ModeSelectSprite::Random: {
        // A range beyond the list leaves a chance of no picture: with 4 pictures and a range of
        // 10, draws of 4 and above give null.
        rangeRandom = std::max(rangeRandom, n);
        const int c = Random::Range(0, rangeRandom);
        return c < n ? at(c) : nullptr;
    }
    case ModeSelectSprite::RandomScene: return at(RandomScene());
    // Corridors past the end keep the last picture: corridor 7 with 3 pictures gives index 2.
    case ModeSelectSprite::OnceCorridor: return at(std::max(1, std::min(BackgroundRandom::Corridor(), n)) - 1);
    }
    return nullptr;
}

Sprite* SpriteRoom::CheckShownOnce(Sprite* picture) const {
    int index = 0;
    // Slots fill from the front, so the first 0 ends the search and is where a new id goes.
    while (picture && index < showedSlots && Showed()[static_cast<size_t>(index)] != 0) {
        if (Showed()[static_cast<size_t>(index)] == IdentityOf(*picture)) {
            Log::Warning("Delete:" + picture->Name());
            return nullptr;
        }
        ++index;
    }
    index = std::min(index, showedSlots - 1);
    // Reaching the last slot empties the whole memory, and this picture passes without being
    // recorded. At most 99 ids are therefore held at once.
    if (index == showedSlots - 1) {
        Showed().fill(0);
        return picture;
    }
    if (!picture) return nullptr;
    const bool once = showAllOnce || std::any_of(onceSprites.begin(), onceSprites.end(),
                                                 [picture](const Ref<Sprite>& s) { return s.Get() == picture; });
    if (once) {
        Log::Info("Add:" + picture->Name());
        Showed()[static_cast<size_t>(index)] = IdentityOf(*picture);
    }
    return picture;
}

void SpriteRoom::ShiftAndTilt() const {
    const float dx = Mathf::FloorTo(Random::Range(-slideX, slideX), 2);
    const float dy = Mathf::FloorTo(Random::Range(-slideY, slideY), 2);
    // Tilt is drawn in half steps: with rotateRandom 3, a draw of -5 turns the sprite by -2.5.
    const int tilt = Random::Range(-2 * rotateRandom, 2 * rotateRandom + 1);
    Transform& transform = GetTransform();
    transform.Rotate(static_cast<float>(tilt) * 0.5f);
    transform.Translate({dx, dy});
}

void SpriteRoom::CleanUp(bool hasPicture) {
    GameObject& object = GetGameObject();
    // An object with children survives unless destroy is set; without a picture it then loses its
    // renderer as well as this component.
    if (!hasPicture && (object.Children().empty() || destroy)) {
        Destroy(&object);
        return;
    }
    Destroy(this);
    if (!hasPicture && render) Destroy(render.Get());
}

}  // namespace dh
