/*
 * Applies the data of one kind of zombie to a body and checks that data on loading.
 * ZombieInHome::Start calls OnStartZombie first and GetBehaviour after it. OnStartZombie shifts
 * the node, copies strike, health and colours, dresses the sprites through ChangeSprite, sets up
 * the animator and may finish with bullet holes from RandomDamageSprites. What differs between two
 * zombies of a kind is written to the zombie, while the static randomSkin carries over from one
 * start to the next.
 */
#include "characters/ZombieCharacteristic.h"

#include <cmath>

#include "characters/ZombieBehaviour.h"
#include "characters/ZombieInHome.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

namespace dh {

// Starts at 0, so the first zombie takes sprite 0 of each set; OnStartZombie then moves it to a
// random place.
int ZombieCharacteristic::randomSkin = 0;

void ZombieCharacteristic::Reflect(TypeBuilder<ZombieCharacteristic>& t) {
    t.Field("slide", &ZombieCharacteristic::slide)
        .Field("damageStrike", &ZombieCharacteristic::damageStrike)
        .Field("health", &ZombieCharacteristic::health)
        .Field("animatorController", &ZombieCharacteristic::animatorController)
        .Field("animationStart", &ZombieCharacteristic::animationStart)
        .Field("colorsBody", &ZombieCharacteristic::colorsBody)
        .Field("colorsLegs", &ZombieCharacteristic::colorsLegs)
        .Field("randomSprites", &ZombieCharacteristic::randomSprites)
        .Field("damageSkin", &ZombieCharacteristic::damageSkin)
        .Field("physicsMaterialSprites", &ZombieCharacteristic::physicsMaterialSprites)
        .Field("switchRenders", &ZombieCharacteristic::switchRenders)
        .Field("areaDamageDisable", &ZombieCharacteristic::areaDamageDisable);
}

// Relies on Fail not returning: the state lookup uses the controller without another null test.
void ZombieCharacteristic::Loaded(const LoadContext& ctx) {
    const AnimatorController* machine = animatorController.Get();
    for (const std::string& state : animationStart) {
        if (!machine) ctx.Fail("'animationStart' names '" + state + "' but there is no 'animatorController'");
        if (machine->FindState(state) < 0) ctx.Fail("unknown state '" + state + "' in 'animationStart'");
    }
    for (const RandomSpriteName& set : randomSprites) {
        if (!set.replace) ctx.Fail("a 'randomSprites' entry replaces no sprite");
        // ChangeSprite takes the variant modulo the number of sprites, so an empty set has nothing
        // to offer.
        if (set.sprites.empty()) ctx.Fail("a 'randomSprites' entry has no sprites");
        for (const Ref<Sprite>& s : set.sprites)
            if (!s) ctx.Fail("a 'randomSprites' entry lists a missing sprite");
    }
}

void ZombieCharacteristic::OnStartZombie(ZombieInHome& zombie) {
    Transform& node = zombie.GetTransform();
    const Vector3 at = node.Position();
    const float r1 = Mathf::FloorTo(Random::Value(), 2);
    const float r2 = Mathf::FloorTo(Random::Value(), 2);
    // Spreads the spawn point over a box reaching slide to each side. With slide.x = 0.5 and r1 =
    // 0.25 the shift is -0.5 + 0.25 = -0.25; a zero slide leaves the point alone.
    node.SetPosition({at.x - slide.x + r1 * 2.0f * slide.x, at.y - slide.y + r2 * 2.0f * slide.y, at.z});

    zombie.damageStrike = damageStrike;
    zombie.health = static_cast<float>(health);
    // An empty colour list keeps the colour already set on the zombie; the same holds for the
    // legs.
    if (!colorsBody.empty())
        zombie.colorBody = colorsBody[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colorsBody.size())))];
    if (!colorsLegs.empty())
        zombie.colorLegs = colorsLegs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colorsLegs.size())))];
    ChangeSprite(zombie.GetGameObject(), zombie.colorBody, zombie.colorLegs, zombie.spritesOfBody,
                 zombie.spritesOfLegs);

    if (Animator* machine = zombie.animator.Get()) {
        machine->SetController(animatorController.Get());
        // Written after SetController because the value sent in Awake went to the animator before
        // this controller was set.
        machine->SetFloat("speedMove", zombie.scaleSpeedMove);
        machine->Update(Time::deltaTime);
        if (!animationStart.empty())
            machine->Play(
                animationStart[static_cast<std::size_t>(Random::Range(0, static_cast<int>(animationStart.size())))]);
    }

    // An entry can switch an area on as well as off. If two entries name the same area, the later
    // one wins.
    for (const AreaNameEnabled& entry : areaDamageDisable)
        for (const Ref<AreaDamage>& area : zombie.areas())
            if (area && area->areaName == entry.areaName) area->SetEnabled(entry.enabled);

    // Steps only after ChangeSprite has used the value. Coming from 0 it reaches 1 and jumps to a
    // random number from 1 to 399; from then on it just counts up, so zombies starting in a row
    // wear successive variants.
    randomSkin += 1;
    if (randomSkin == 1) randomSkin = Random::Range(1, 400);
    if (damageSkin) RandomDamageSprites(zombie);
}

// Each zombie gets its own behaviour, since it keeps counters and distances of that zombie.
// ZombieInHome owns it and frees it in OnDestroy, so the pointer passed here does not outlive the
// body.
std::unique_ptr<EntityBehaviour> ZombieCharacteristic::GetBehaviour(ZombieInHome& zombie) const {
    return std::make_unique<ZombieBehaviour>(&zombie);
}

// The order matters: tints first, so that resetColor can undo them on a replaced sprite, and the
// on/off switches last, so that they match the sprites finally worn. Inactive children are
// included.
void ZombieCharacteristic::ChangeSprite(GameObject& parent, Color colorBody, Color colorLegs,
                                        const std::vector<Ref<SpriteRenderer>>& bodySprites,
                                        const std::vector<Ref<SpriteRenderer>>& legSprites) const {
    const std::vector<SpriteRenderer*> renders = parent.GetComponentsInChildren<SpriteRenderer>(true);
    for (const Ref<SpriteRenderer>& r : bodySprites)
        if (r) r->color = colorBody;
    for (const Ref<SpriteRenderer>& r : legSprites)
        if (r) r->color = colorLegs;
    for (SpriteRenderer* render : renders) {
        for (const RandomSpriteName& set : randomSprites) {
            // The sprite is read again for each set, so one put in by an earlier set can be
            // replaced by a later one. With randomSkin = 7 and three sprites the choice is 7 % 3 =
            // 1.
            if (set.sprites.empty() || render->GetSprite() != set.replace.Get()) continue;
            render->SetSprite(set.sprites[static_cast<std::size_t>(randomSkin) % set.sprites.size()].Get());
            if (set.resetColor) render->color = Color::White();
            for (const PhysicMaterialSprite& entry : physicsMaterialSprites)
                if (entry.ApplyTo(*render)) break;
        }
    }
    // Flips the object's active flag, so a listed sprite can reveal a hidden part or hide a shown
    // one. The break keeps a sprite listed twice from being flipped back.
    for (SpriteRenderer* render : renders) {
        for (const Ref<Sprite>& s : switchRenders) {
            if (render->GetSprite() != s.Get()) continue;
            GameObject& object = render->GetGameObject();
            object.SetActive(!object.ActiveSelf());
            break;
        }
    }
}

void ZombieCharacteristic::RandomDamageSprites(ZombieInHome& zombie) const {
    if (!DamageSetting::IsOn() || zombie.spritesRigidbodies.empty()) return;
    const int count = static_cast<int>(zombie.spritesRigidbodies.size());
    // Both draws may hit the same part; then only one hole is made.
    int picks[2] = {Random::Range(0, count), Random::Range(0, count)};
    for (int p = 0; p < 2; ++p) {
        if (p == 1 && picks[1] == picks[0]) break;
        SpriteRenderer* picked = zombie.spritesRigidbodies[static_cast<std::size_t>(picks[p])].Get();
        if (!picked) continue;
        // Only a part with a collider of the body material is holed. If several colliders match,
        // the last one supplies the bounds.
        const Collider2D* flesh = nullptr;
        for (const Collider2D* c : picked->GetGameObject().GetComponents<Collider2D>())
            if (zombie.materialBody && PhysicsMaterial2D::SameName(c->SharedMaterial(), zombie.materialBody.Get()))
                flesh = c;
        if (!flesh) continue;
        const Bounds2D bounds = flesh->Bounds();
        const Vector2 point{Mathf::FloorTo(Random::Range(bounds.min.x, bounds.max.x), 2),
                            Mathf::FloorTo(Random::Range(bounds.min.y, bounds.max.y), 2)};
        SpriteHoles::AddHole(*picked, point, zombie.materialHolesSkin.Get());
        zombie.ShowMeat(picked->GetTransform());

        // The search radius follows the hole's size in world units: a texture 16 pixels wide at
        // 100 pixels per unit gives 0.16. The 0.1 stands in when no texture or sprite is there to
        // measure.
        float radius = 0.1f;
        const Texture2D* hole = SpriteHoles::GetTextureHole(zombie.materialHolesSkin.Get());
        const SpriteRenderer* first = zombie.spritesRigidbodies.front().Get();
        if (hole && first && first->GetSprite())
            radius = static_cast<float>(hole->Width()) / first->GetSprite()->PixelsPerUnit();
        const GameObject& pickedObject = picked->GetGameObject();
        for (const Collider2D* near : Physics2D::OverlapCircleAll(point, radius, Physics2D::AllLayers)) {
            const GameObject& object = near->GetGameObject();
            // Continues the hole across the seam onto the direct parent or children of the picked
            // part. The picked part itself fails this test too, so it does not get a second hole
            // here.
            if (object.Parent() != &pickedObject && pickedObject.Parent() != &object) continue;
            for (const Ref<SpriteRenderer>& r : zombie.spritesRigidbodies) {
                if (!r || &r->GetGameObject() != &object) continue;
                SpriteHoles::AddHole(*r, point, zombie.materialHolesSkin.Get());
                zombie.ShowMeat(r->GetTransform());
            }
        }
    }
}

}  // namespace dh
