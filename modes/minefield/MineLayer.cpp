/*
 * Lays mines from the player's stock and keeps the control's buttons, icon and count in step with
 * it. A key press or a click leads to Place or SwitchKind, and both finish a change with Refresh,
 * which redraws from the stock. The current index names the chosen kind, and ChooseOwned moves it
 * off kinds that have run out. The placed list holds the laid mines; OnStage prunes it while
 * counting, so a call can change it.
 */
#include "modes/minefield/MineLayer.h"

#include <algorithm>
#include <cmath>

#include "characters/ZombieTargets.h"
#include "modes/minefield/Mine.h"
#include "modes/minefield/MineStock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Player.h"

namespace dh {

namespace {

// The mine chosen to lay.
struct MineSelection {
    std::string selected;
};

}  // namespace

std::string& MineLayer::Selected() { return WorldState<MineSelection>().selected; }

namespace {

const Color mineControlGrey{0.45f, 0.45f, 0.45f, 0.6f};

bool MineKeyDown(const std::string& key) { return !key.empty() && Input::GetKeyDown(key); }

}  // namespace

void MineLayer::Reflect(TypeBuilder<MineLayer>& t) {
    t.Field("gameMode", &MineLayer::gameMode)
        .Field("kinds", &MineLayer::kinds)
        .Field("player", &MineLayer::player)
        .Field("button", &MineLayer::button)
        .Field("buttonSwitch", &MineLayer::buttonSwitch)
        .Field("icon", &MineLayer::icon)
        .Field("textCount", &MineLayer::textCount)
        .Field("keyPlace", &MineLayer::keyPlace)
        .Field("keySwitch", &MineLayer::keySwitch)
        .Field("padPlace", &MineLayer::padPlace)
        .Field("padSwitch", &MineLayer::padSwitch)
        .Field("distance", &MineLayer::distance)
        .Field("beyondBarricade", &MineLayer::beyondBarricade)
        .Field("spacing", &MineLayer::spacing)
        .Field("heightHand", &MineLayer::heightHand)
        .Field("maxOnStage", &MineLayer::maxOnStage)
        .Method("Place", &MineLayer::Place)
        .Method("SwitchKind", &MineLayer::SwitchKind);
}

void MineLayer::Start() {
    // A remembered id that matches no kind leaves the first one chosen.
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].id == Selected()) current = k;
    // The buttons may call back after this component is gone, so the listeners hold a Ref and test
    // it.
    Ref<MineLayer> self(this);
    if (Button* b = button.Get())
        b->onClick.AddListener([self] {
            if (self) self.Get()->Place();
        });
    if (Button* b = buttonSwitch.Get())
        b->onClick.AddListener([self] {
            if (self) self.Get()->SwitchKind();
        });
    Refresh();
}

void MineLayer::Update() {
    if (Time::timeScale > 0.0f) {
        if (MineKeyDown(keyPlace) || MineKeyDown(padPlace)) Place();
        if (MineKeyDown(keySwitch) || MineKeyDown(padSwitch)) SwitchKind();
    }
    // The size is read first because OnStage shrinks the list. With a limit of 3, a drop from 3
    // mines to 2 makes the button usable again through Refresh.
    const auto before = placed.size();
    if (OnStage() != static_cast<int>(before)) Refresh();
}

int MineLayer::Owned(const MineKind& kind) const { return MineStock::Get(gameMode, kind.id); }

const MineKind* MineLayer::Current() const {
    if (current >= kinds.size() || Owned(kinds[current]) == 0) return nullptr;
    return &kinds[current];
}

// With nothing owned the index goes full circle and ends where it began. An empty list skips the
// loop and so the division by its size.
void MineLayer::ChooseOwned() {
    for (std::size_t tried = 0; tried < kinds.size() && !Current(); ++tried) current = (current + 1) % kinds.size();
}

bool MineLayer::Crowded(float x) const {
    // Resting places are compared, so a mine still in flight already holds its landing spot.
    return std::any_of(placed.begin(), placed.end(),
                       [&](const Ref<Mine>& m) { return m && std::fabs(m->Rest().x - x) < spacing; });
}

int MineLayer::OnStage() {
    // An exploded mine stops counting even while its object lingers for the camera shake.
    std::erase_if(placed, [](const Ref<Mine>& m) { return !m || m->CurrentPhase() == Mine::Phase::Exploded; });
    return static_cast<int>(placed.size());
}

bool MineLayer::Place() {
    ChooseOwned();
    const MineKind* kind = Current();
    Player* p = player.Get();
    if (!kind || !kind->mine || !p || p->isDead || OnStage() >= maxOnStage) return false;
    const Transform& body = p->GetTransform();
    const Vector2 feet = body.Position().XY();
    const float facing = body.LocalScale().x < 0.0f ? -1.0f : 1.0f;
    float x = feet.x + facing * distance;
    float away = facing;
    if (const IZombieBarricade* barricade = ZombieTargets::barricade.Get()) {
        const float bx = barricade->BarricadeTransform().Position().x;
        away = bx < feet.x ? -1.0f : 1.0f;
        // With the barricade at 4, feet at 0, a distance of 3 and beyondBarricade 1, x moves from
        // 3 to 5. The side is the barricade's, not the player's facing, so a player looking away
        // still tosses beyond it.
        if ((x - bx) * away < beyondBarricade) x = bx + away * beyondBarricade;
    }
    // With a spacing of 0.8, a mine resting at 5 pushes a new one from 5 to 5.8. After maxOnStage
    // steps the spot reached is taken.
    for (int moved = 0; moved < maxOnStage && Crowded(x); ++moved) x += away * spacing;
    const Vector2 hand{feet.x + 0.4f * facing, feet.y + heightHand};
    GameObject* made = Instantiate(*kind->mine, {hand.x, hand.y, kind->mine->GetTransform().Position().z}, 0.0f);
    Mine* mine = made->GetComponent<Mine>();
    if (!mine) {
        // A template without a Mine costs nothing: the copy goes and the stock is untouched.
        Destroy(made);
        return false;
    }
    mine->Toss(hand, {x, feet.y});
    placed.emplace_back(mine);
    MineStock::Set(gameMode, kind->id, Owned(*kind) - 1);
    Refresh();
    return true;
}

void MineLayer::SwitchKind() {
    if (kinds.empty()) return;
    const std::size_t from = current;
    current = (current + 1) % kinds.size();
    ChooseOwned();
    // With nothing owned, ChooseOwned ends on the kind after the old one, so the old index is put
    // back.
    if (!Current()) current = from;
    Refresh();
}

void MineLayer::Refresh() {
    ChooseOwned();
    const MineKind* kind = Current();
    // Stored only while a kind is owned, so running out does not erase the last choice.
    if (kind) Selected() = kind->id;
    int kindsOwned = 0;
    for (const MineKind& k : kinds)
        if (Owned(k) > 0) ++kindsOwned;
    if (Button* b = button.Get()) {
        b->GetGameObject().SetActive(kind != nullptr);
        b->interactable = OnStage() < maxOnStage;
    }
    if (Button* b = buttonSwitch.Get()) b->GetGameObject().SetActive(kindsOwned > 1);
    if (Image* i = icon.Get(); i && kind) {
        i->sprite = kind->icon;
        i->color = OnStage() < maxOnStage ? Color::White() : mineControlGrey;
    }
    if (Text* t = textCount.Get(); t && kind) t->text = std::to_string(Owned(*kind));
}

}  // namespace dh
