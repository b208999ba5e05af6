/*
 * Builds a one-layer animated rifle and drives it frame by frame as a player would. SetUp prepares
 * the world, clip and animator but no weapon; a test must call MakeWeapon before Frame, Press or
 * RunReload, which all dereference it. Frame goes through Press when the trigger changes, and
 * RunReload loops over Frame.
 */
#include "tests/weapons/WeaponRig.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/WeaponsTypes.h"

namespace dh::test {

void WeaponRigFixture::SetUp() {
    RegisterWeaponsTypes();
    WorldFixture::SetUp();
    LayerTimeline gun("gun");
    gun.frames = {KeyframeObjectTransform(0, 0, 0, 0), KeyframeObjectTransform(40, 10, 5, 0)};
    clip.SetKeyframe({gun});
    clip.frameLabels = {{"shoot", 0}, {"reload", 30}};
    const int ends[] = {4, 40};
    for (std::size_t i = 0; i < clip.frameLabels.size(); ++i) clip.frameLabels[i].lastFrame = ends[i];
    rig = GameObject::Create("Rifle");
    GameObject* part = GameObject::Create("gun", &rig->GetTransform());
    auto* renderer = part->AddComponent<SpriteRenderer>();
    animator = rig->AddComponent<AnimatorCurve>();
    animator->clip = &clip;
    animator->playStart = false;
    animator->loop = false;
    animator->objects = {Ref<SpriteRenderer>(renderer)};
}

bool WeaponRigFixture::Frame(bool trigger) {
    if (trigger != held) Press(trigger);
    Step(1);
    if (!weapon->IsReady(firing)) return false;
    weapon->Shot(10.0f);
    return true;
}

// Frame calls this only on a change, so a press on an empty magazine stays without fire even after
// a reload, until the trigger is released and pulled again.
void WeaponRigFixture::Press(bool down) {
    held = down;
    weapon->OnKeyShot(down);
    // The player's trigger: pulled with rounds in the magazine and no reload running.
    firing = down && weapon->Magazine() > 0 && !weapon->stateReload;
}

int WeaponRigFixture::RunReload(int limit) {
    int frames = 0;
    while (weapon->stateReload && frames < limit) {
        Frame(held);
        ++frames;
    }
    return frames;
}

}  // namespace dh::test
