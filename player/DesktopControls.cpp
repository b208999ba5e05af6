/*
 * Turns mouse, keyboard and pad state into calls on Player and PlayerMove once a frame. Update
 * first decides whether a fight is running and tells FocusNavigation and the cursor, then lets the
 * mouse, the aim keys and stick, the fire keys, the walk keys and the action buttons act in turn.
 * The mouse and the fire keys hold the trigger separately, and neither lets it go while the other
 * still holds it. LateUpdate draws the crosshair, which aiming by keys or stick raises and a
 * moving mouse clears.
 */
#include "player/DesktopControls.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Overlay.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigation.h"
#include "player/Player.h"
#include "player/PlayerMove.h"

namespace dh {

namespace {

bool Held(const char* first, const char* second) { return Input::GetKey(first) || Input::GetKey(second); }
bool Pressed(const char* first, const char* second) { return Input::GetKeyDown(first) || Input::GetKeyDown(second); }

// The crosshair sits this far out along the aim, in world units.
constexpr float crosshairDistance = 6.0f;

void DrawCrosshair(Vector2 at) {
    constexpr float arm = 10.0f, gap = 4.0f, half = 1.5f;
    const Color rim{0.05f, 0.02f, 0.02f, 0.8f};
    const Color ember{1.0f, 0.6f, 0.15f, 1.0f};
    // Both passes draw four bars round an open centre. The rim's bars run from 2.5 to 11.5 out and
    // reach 3 to each side, the ember's from 4 to 10 and 1.5, which leaves a dark edge round the
    // bright bars.
    for (const auto& [grow, color] : {std::pair{1.5f, rim}, std::pair{0.0f, ember}}) {
        const float h = half + grow, a = arm + grow, g = gap - grow;
        Overlay::DrawQuad({at.x - a, at.y - h}, {at.x - g, at.y + h}, nullptr, color, 0);
        Overlay::DrawQuad({at.x + g, at.y - h}, {at.x + a, at.y + h}, nullptr, color, 0);
        Overlay::DrawQuad({at.x - h, at.y - a}, {at.x + h, at.y - g}, nullptr, color, 0);
        Overlay::DrawQuad({at.x - h, at.y + g}, {at.x + h, at.y + a}, nullptr, color, 0);
    }
}

}  // namespace

void DesktopControls::Reflect(TypeBuilder<DesktopControls>& t) {
    t.Field("player", &DesktopControls::player).Field("mover", &DesktopControls::mover);
}

void DesktopControls::Start() {
    if (!player) player = GetComponent<Player>();
    if (!player) player = Player::OnStage().Get();
    // The player's own mover comes first; one on the same object is the fallback.
    if (!mover && player) mover = player->mover.Get() ? player->mover.Get() : player->GetComponent<PlayerMove>();
}

void DesktopControls::OnDisable() {
    // Update no longer runs once this is disabled, so the menus get their keys and the usual
    // cursor back here.
    FocusNavigation::SetGameHoldsKeys(false);
    Display::UseCrosshairCursor(false);
}

void DesktopControls::Update() {
    Player* target = player.Get();
    const bool playing = target && !target->isDead && target->IsActiveAndEnabled();
    // While the fight runs the arrows walk; a pause or a popup that stops time gives them back to the menus.
    const bool fighting = playing && Time::timeScale > 0.0f && target->AimAreaShown();
    FocusNavigation::SetGameHoldsKeys(fighting);
    Display::UseCrosshairCursor(fighting);
    if (!playing) return;
    AimWithMouse(*target);
    AimWithKeysAndStick(*target);
    FireWithKeys(*target);
    Walk();
    WorkButtons(*target);
}

void DesktopControls::LateUpdate() {
    const Player* target = player.Get();
    if (!crosshair || !target || target->isDead || !target->AimAreaShown() || !FocusNavigation::GameHoldsKeys()) return;
    if (const auto at = target->AimPointOnScreen(crosshairDistance)) DrawCrosshair(*at);
}

void DesktopControls::WorkButtons(Player& target) {
    if (Pressed("Space", "Pad A") && mover) mover->PlayStrikeLeg();
    if (Pressed("R", "Pad X")) target.ReloadWeapon();
    if (Input::GetKeyDown("1")) target.TakeMainWeapon();
    if (Input::GetKeyDown("2")) target.TakeAdditWeapon();
    if (Input::WheelDelta() != 0.0f || Input::GetKeyDown("Pad Y")) target.SwitchWeapon();
}

void DesktopControls::AimWithMouse(Player& target) {
    const std::optional<Vector2> cursor = Input::MouseCursor();
    // A resting mouse must not aim, or it would undo the keys and the stick each frame.
    if (cursor && cursor != lastCursor) {
        target.AimToScreenPoint(*cursor);
        crosshair = false;
    }
    lastCursor = cursor;
    // The mouse is pointer 0; a press on an on-screen control is that control's.
    if (Input::PointerPressedThisFrame(0) && cursor && !EventSystem::IsPointerOverUi(*cursor) &&
        target.AimAreaShown()) {
        firing = true;
        target.TriggerShot(true);
    }
    if (firing && Input::PointerReleasedThisFrame(0)) {
        firing = false;
        // Fire goes on if a fire key is still held.
        if (!keyFiring) target.TriggerShot(false);
    }
}

void DesktopControls::AimWithKeysAndStick(Player& target) {
    const float x = Input::GetAxis("Pad RightX"), y = Input::GetAxis("Pad RightY");
    if (std::sqrt(x * x + y * y) > stickDeadZone) {
        // The player faces right: a stick leaning back aims as steeply as it leans.
        target.AimAtAngle(std::atan2(y, std::fabs(x)) * Mathf::Rad2Deg);
        crosshair = true;
    }
    const int turn = (Held("W", "Up") ? 1 : 0) - (Held("S", "Down") ? 1 : 0);
    if (turn != 0) {
        // Scaled by frame time: at 70 degrees a second, a frame of 0.02 s turns the aim by 1.4
        // degrees.
        target.AimAtAngle(target.angleMouse + static_cast<float>(turn) * aimKeySpeed * Time::deltaTime);
        crosshair = true;
    }
}

void DesktopControls::FireWithKeys(Player& target) {
    const bool held = Held("Left Ctrl", "Right Ctrl") || Input::GetKey("Pad RT");
    // Only changes reach the trigger. A press while the aim area is hidden is not noted, so a key
    // kept down starts firing once the area is back.
    if (held == keyFiring || (held && !target.AimAreaShown())) return;
    keyFiring = held;
    if (held || !firing) target.TriggerShot(held);
}

void DesktopControls::Walk() {
    PlayerMove* move = mover.Get();
    if (!move) return;
    const float stick = Input::GetAxis("Pad LeftX");
    const bool left = Held("A", "Left") || Input::GetKey("Pad Left") || stick < -stickDeadZone;
    const bool right = Held("D", "Right") || Input::GetKey("Pad Right") || stick > stickDeadZone;
    // Left and right together cancel out and stop the walk.
    const int wanted = left == right ? 0 : (left ? -1 : 1);
    // Sent on change only, so idle keys do not stop a walk begun elsewhere.
    if (wanted == walking) return;
    walking = wanted;
    if (wanted < 0) move->MoveLeft();
    else if (wanted > 0) move->MoveRight();
    else move->MoveStop();
}

}  // namespace dh
