#include "player/DesktopControls.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigation.h"
#include "player/Player.h"
#include "player/PlayerMove.h"

namespace dh {

namespace {

bool Held(const char* first, const char* second) { return Input::GetKey(first) || Input::GetKey(second); }

}  // namespace

void DesktopControls::Reflect(TypeBuilder<DesktopControls>& t) {
    t.Field("player", &DesktopControls::player).Field("mover", &DesktopControls::mover);
}

void DesktopControls::Start() {
    if (!player) player = GetComponent<Player>();
    if (!player) player = Player::onStage.Get();
    if (!mover && player) mover = player->mover.Get() ? player->mover.Get() : player->GetComponent<PlayerMove>();
}

void DesktopControls::OnDisable() { FocusNavigation::SetGameHoldsKeys(false); }

void DesktopControls::Update() {
    Player* target = player.Get();
    const bool playing = target && !target->isDead && target->IsActiveAndEnabled();
    // While the fight runs the arrows walk; a pause or a popup that stops time gives them back to the menus.
    FocusNavigation::SetGameHoldsKeys(playing && Time::timeScale > 0.0f && target->AimAreaShown());
    if (!playing) return;
    Aim(*target);
    Walk();
    if (Input::GetKeyDown("Space") && mover) mover->PlayStrikeLeg();
    if (Input::GetKeyDown("R")) target->ReloadWeapon();
    if (Input::GetKeyDown("1")) target->TakeMainWeapon();
    if (Input::GetKeyDown("2")) target->TakeAdditWeapon();
    if (Input::WheelDelta() != 0.0f) target->SwitchWeapon();
}

void DesktopControls::Aim(Player& target) {
    const std::optional<Vector2> cursor = Input::MouseCursor();
    if (cursor && cursor != lastCursor) target.AimToScreenPoint(*cursor);
    lastCursor = cursor;
    // The mouse is pointer 0; a press on an on-screen control is that control's.
    if (Input::PointerPressedThisFrame(0) && cursor && !EventSystem::IsPointerOverUi(*cursor) &&
        target.AimAreaShown()) {
        firing = true;
        target.TriggerShot(true);
    }
    if (firing && Input::PointerReleasedThisFrame(0)) {
        firing = false;
        target.TriggerShot(false);
    }
}

void DesktopControls::Walk() {
    PlayerMove* move = mover.Get();
    if (!move) return;
    const bool left = Held("A", "Left");
    const bool right = Held("D", "Right");
    const int wanted = left == right ? 0 : (left ? -1 : 1);
    if (wanted == walking) return;
    walking = wanted;
    if (wanted < 0) move->MoveLeft();
    else if (wanted > 0) move->MoveRight();
    else move->MoveStop();
}

}  // namespace dh
