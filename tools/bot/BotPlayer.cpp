/*
 * Decides once per frame what the bot does and appends it as input events. A visible zombie stops
 * the walk and starts a fight; otherwise the trigger is released and the bot may advance. Flags
 * for the held trigger and walk key carry over between frames, so presses and releases are sent on
 * changes alone, and tapped keys are let go on the next call.
 */
#include "tools/bot/BotPlayer.h"

#include <cmath>
#include <limits>

#include "characters/AlivePersonCharacter.h"
#include "characters/ZombieInHome.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "player/Player.h"
#include "weapons/WeaponHands.h"

namespace dh {
namespace {

// Semi-automatic weapons fire once per press: the trigger is let go this often.
constexpr int pressFrames = 5;
// Both pauses count calls of Frame, and their counters start at zero, so the first kick and the
// first use wait as well.
constexpr int kickPause = 40;
constexpr int usePause = 90;

bool OnScreen(Vector3 screen) {
    return screen.x >= 0.0f && screen.x <= static_cast<float>(Screen::Width()) && screen.y >= 0.0f &&
           screen.y <= static_cast<float>(Screen::Height());
}

// Aims at the body part when there is one, else at the object's own position.
Vector3 AimPoint(const ZombieInHome& zombie) {
    const Transform* body = zombie.body.Get();
    return body ? body->Position() : zombie.GetTransform().Position();
}

// Told by the character's runtime type; a body with no character counts as a zombie.
bool IsPerson(const ZombieInHome& body) {
    return dynamic_cast<const AlivePersonCharacter*>(body.character.Get()) != nullptr;
}

// A living person between the player and `x`, whom a shot would hit first.
bool PersonInLine(float from, float x) {
    for (const Ref<ZombieInHome>& ref : ZombieInHome::entities()) {
        const ZombieInHome* body = ref.Get();
        if (!body || body->isDead || !IsPerson(*body) || !body->GetGameObject().ActiveInHierarchy()) continue;
        const float at = body->GetTransform().Position().x;
        // A positive product means both are on the same side of the player. The extra 0.5 also
        // spares someone just behind the target: from 0 with a zombie at 4, a person at 4.3 blocks
        // the shot, one at 4.6 does not.
        if ((at - from) * (x - from) > 0.0f && std::fabs(at - from) < std::fabs(x - from) + 0.5f) return true;
    }
    return false;
}

// The living zombie nearest the player that the camera shows.
const ZombieInHome* NearestZombie(const Player& player, const Camera& camera) {
    const Vector3 at = player.GetTransform().Position();
    const ZombieInHome* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<ZombieInHome>& ref : ZombieInHome::entities()) {
        const ZombieInHome* zombie = ref.Get();
        if (!zombie || zombie->isDead || !zombie->GetGameObject().ActiveInHierarchy()) continue;
        // The people to be saved share the zombies' body; they are spared.
        if (IsPerson(*zombie)) continue;
        const Vector3 aim = AimPoint(*zombie);
        if (!OnScreen(camera.WorldToScreenPoint(aim))) continue;
        // Nearness is horizontal only; on a tie the earlier entity stays.
        const float distance = std::fabs(aim.x - at.x);
        if (distance < best) {
            best = distance;
            nearest = zombie;
        }
    }
    return nearest;
}

}  // namespace

void BotPlayer::Frame(std::vector<InputEvent>& out) {
    // Runs before the early return below, so a tapped key is released even if the player has just
    // died.
    for (const char* key : releaseNext) out.push_back({InputEventKind::KeyUp, 0, cursor, key});
    releaseNext.clear();
    ++sinceKick;
    ++sinceUse;
    Player* player = Player::OnStage().Get();
    const Camera* camera = Camera::Main();
    if (!player || player->isDead || !player->IsActiveAndEnabled() || !camera) {
        StopFiring(out);
        Walk(false, out);
        return;
    }
    if (const ZombieInHome* zombie = NearestZombie(*player, *camera)) {
        Walk(false, out);
        Fight(*player, *zombie, out);
    } else {
        StopFiring(out);
        if (walksOn) Advance(*player, out);
    }
}

void BotPlayer::Fight(const Player& player, const ZombieInHome& zombie, std::vector<InputEvent>& out) {
    const Vector3 aim = AimPoint(zombie);
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(aim);
    cursor = {screen.x, screen.y};
    const WeaponHands* weapon = player.CurrentWeapon();
    // The reload state is checked so that R is not tapped again while a reload is under way.
    if (weapon && weapon->Magazine() == 0 && !weapon->stateReload) Tap("R", out);
    if (std::fabs(aim.x - player.GetTransform().Position().x) < kickReach && sinceKick > kickPause) {
        sinceKick = 0;
        Tap("Space", out);
    }
    // Comes after the reload and the kick, so a person in the line holds back the shot alone; the
    // cursor still follows the target.
    if (PersonInLine(player.GetTransform().Position().x, aim.x)) {
        StopFiring(out);
        out.push_back({InputEventKind::Hover, 0, cursor, {}});
        return;
    }
    const bool automatic = weapon && weapon->automat;
    // Without an automatic weapon, the press frame is followed by four drags and a release on the
    // fifth, then a new press: one shot cycle every six frames. For an automatic the count stands
    // still and the trigger stays down.
    if (firing && !automatic && ++heldFrames >= pressFrames) {
        StopFiring(out);
        return;
    }
    if (firing) {
        out.push_back({InputEventKind::Drag, 0, cursor, {}});
        return;
    }
    out.push_back({InputEventKind::Hover, 0, cursor, {}});
    out.push_back({InputEventKind::Press, 0, cursor, {}});
    firing = true;
    heldFrames = 0;
}

void BotPlayer::Advance(Player& player, std::vector<InputEvent>& out) {
    Button* use = player.buttonUse.Get();
    if (use && use->GetGameObject().ActiveInHierarchy() && sinceUse > usePause) {
        sinceUse = 0;
        Walk(false, out);
        // The button is pressed directly rather than by a click event. If it is still shown, the
        // bot walks on and tries again after the pause.
        use->Press();
        return;
    }
    Walk(true, out);
}

void BotPlayer::StopFiring(std::vector<InputEvent>& out) {
    if (!firing) return;
    out.push_back({InputEventKind::Release, 0, cursor, {}});
    firing = false;
}

void BotPlayer::Walk(bool on, std::vector<InputEvent>& out) {
    if (on == walking) return;
    walking = on;
    out.push_back({on ? InputEventKind::Key : InputEventKind::KeyUp, 0, cursor, "D"});
}

void BotPlayer::Tap(const char* key, std::vector<InputEvent>& out) {
    out.push_back({InputEventKind::Key, 0, cursor, key});
    // Keeps the bare pointer until the next frame, so keys must outlive the call, as string
    // literals do.
    releaseNext.push_back(key);
}

}  // namespace dh
