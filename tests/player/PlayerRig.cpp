/*
 * Builds the scene that the player tests share: a tagged camera, a minimal reload clip and a
 * player with two weapons. SetUp prepares the camera and the clip once per test, and Build makes a
 * new player each time MakePlayer is called, replacing the pointers to the old one. The weapons
 * point at the rig's own clip and cartridge, so shots from every weapon add up in one counter.
 */
#include "tests/player/PlayerRig.h"

#include "animation/AnimatorCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerTypes.h"

namespace dh::test {

void PlayerRig::SetUp() {
    RegisterPlayerTypes();
    WorldFixture::SetUp();
    Screen::SetSize(1000, 500);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    // Half the height is 2.5, and the 1000 x 500 screen doubles that across, so one world unit is
    // 100 pixels.
    camera->orthographicSize = 2.5f;
    LayerTimeline gun("gun");
    // Both keyframes are alike, so the clip moves nothing and only provides ten frames of running
    // time.
    gun.frames = {KeyframeObjectTransform(0, 0, 0, 0), KeyframeObjectTransform(10, 0, 0, 0)};
    clip.SetKeyframe({gun});
    clip.frameLabels = {{"reload", 0}};
    // The label is created with its name and first frame, and its end is set separately; together
    // they make the range that a reload plays.
    clip.frameLabels[0].lastFrame = 10;
}

void PlayerRig::Build() {
    root = GameObject::Create("Player");
    // Inactive until MakePlayer switches it on, so that nothing below wakes before its fields and
    // the caller's changes are in place.
    root->SetActive(false);
    shoulder = &GameObject::Create("Shoulder", &root->GetTransform())->GetTransform();
    shoulder->SetLocalPosition({0, 1, 0});
    arm = &GameObject::Create("Arm", shoulder)->GetTransform();
    arm->SetLocalPosition({0.2f, 0, 0});
    // The weapons hang below the arm, so it has to exist by now, and they turn with it when the
    // player aims.
    rifle = AddWeapon("rifle", 10, true);
    pistol = AddWeapon("pistol", 8, false);
    GameObject* frame = GameObject::Create("Health", &root->GetTransform());
    GameObject* bar = GameObject::Create("Bar", &frame->GetTransform());
    healthBar = bar->AddComponent<RectTransform>();
    bar->AddComponent<Image>();
    player = root->AddComponent<Player>();
    player->mainWeapon = rifle;
    player->backupWeapon = pistol;
    player->head = &GameObject::Create("Head", &root->GetTransform())->GetTransform();
    player->body = &GameObject::Create("Body", &root->GetTransform())->GetTransform();
    player->displayHealth = healthBar;
}

WeaponHands* PlayerRig::AddWeapon(const std::string& id, int magazineMax, bool automat) {
    GameObject* object = GameObject::Create(id, arm);
    auto* weapon = object->AddComponent<WeaponHands>();
    weapon->ID = id;
    weapon->magazineMax = magazineMax;
    weapon->automat = automat;
    // One round every 0.1 s, or five steps of 0.02 s.
    weapon->shotsInMinute = 600;
    weapon->cartridge = &cartridge;
    // A single reload brings in a full magazine.
    weapon->addBulletsReload = magazineMax;
    auto* renderer = GameObject::Create("gun", &object->GetTransform())->AddComponent<SpriteRenderer>();
    auto* animator = object->AddComponent<AnimatorCurve>();
    animator->clip = &clip;
    // The clip waits until the weapon plays it and then runs once, so a reload has a clear end.
    animator->playStart = false;
    animator->loop = false;
    animator->objects = {Ref<SpriteRenderer>(renderer)};
    weapon->animator = animator;
    return weapon;
}

Vector2 PlayerRig::ScreenOf(Vector2 world) const {
    // The point is taken on the plane z = 0 and its depth is dropped. The world origin lands in
    // the middle of the screen, at (500, 250).
    const Vector3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
}

}  // namespace dh::test
