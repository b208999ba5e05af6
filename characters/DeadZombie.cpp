/*
 * Dresses a corpse once, at Start, and wounds it. Colours are settled first, then the kind changes
 * the sprites, and only then are up to five random sprites given bullet holes. Each hole also
 * uncovers a hidden child sprite, and may pass through to one sprite attached to the wounded one.
 * The random draws happen in a fixed order, so moving one changes the results of those after it.
 */
#include "characters/DeadZombie.h"

#include <cmath>

#include "characters/ZombieCharacteristic.h"
#include "gore/sprites/DamageSetting.h"
#include "gore/sprites/SpriteHoles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

namespace {

// The world box a renderer's sprite covers.
bool SpriteBounds(const SpriteRenderer& r, Vector2& min, Vector2& max) {
    const Sprite* s = r.GetSprite();
    // Without a sprite, min and max stay unset, so callers must check the result before reading
    // them.
    if (!s) return false;
    const Vector2 size = s->Size();
    // The pivot is divided by pixels per unit to match the size: a pivot of (50, 50) at 100 pixels
    // per unit becomes (0.5, 0.5), and a 2 by 1 sprite then spans -0.5 to 1.5 across and -0.5 to
    // 0.5 up.
    const Vector2 pivot = s->Pivot() / s->PixelsPerUnit();
    const Transform& t = r.GetTransform();
    // Rotation or mirroring can make any corner the outermost one, so two opposite corners would
    // not be enough.
    const Vector2 corners[4] = {t.TransformPoint({-pivot.x, -pivot.y}), t.TransformPoint({size.x - pivot.x, -pivot.y}),
                                t.TransformPoint({-pivot.x, size.y - pivot.y}),
                                t.TransformPoint({size.x - pivot.x, size.y - pivot.y})};
    min = max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return true;
}

// True only for a direct parent and child, in either order; siblings and grandchildren do not
// count.
bool Related(const SpriteRenderer& a, const SpriteRenderer& b) {
    const GameObject& x = a.GetGameObject();
    const GameObject& y = b.GetGameObject();
    return x.Parent() == &y || y.Parent() == &x;
}

}  // namespace

void DeadZombie::Reflect(TypeBuilder<DeadZombie>& t) {
    t.Field("materialHolesSkin", &DeadZombie::materialHolesSkin)
        .Field("character", &DeadZombie::character)
        .Field("colorBody", &DeadZombie::colorBody)
        .Field("colorLegs", &DeadZombie::colorLegs)
        .Field("spritesOfBody", &DeadZombie::spritesOfBody)
        .Field("spritesOfLegs", &DeadZombie::spritesOfLegs);
}

void DeadZombie::Tint() {
    for (const Ref<SpriteRenderer>& r : spritesOfBody)
        if (r) r->color = colorBody;
    for (const Ref<SpriteRenderer>& r : spritesOfLegs)
        if (r) r->color = colorLegs;
}

void DeadZombie::Start() {
    const ZombieCharacteristic* kind = character.Get();
    // Only the first sprite of each list is compared, as a sample for the whole list. On a
    // mismatch the kind's first colours are used, or the placed ones if it has none.
    if (!spritesOfBody.empty() && !spritesOfLegs.empty() && spritesOfBody.front() && spritesOfLegs.front() &&
        (spritesOfLegs.front()->color != colorLegs || spritesOfBody.front()->color != colorBody)) {
        if (kind && !kind->colorsBody.empty()) colorBody = kind->colorsBody.front();
        if (kind && !kind->colorsLegs.empty()) colorLegs = kind->colorsLegs.front();
        Tint();
    }
    if (kind) {
        // The upper end of the integer range is excluded, so size() gives a valid index; the empty
        // check keeps the range from being empty.
        if (!kind->colorsBody.empty())
            colorBody =
                kind->colorsBody[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kind->colorsBody.size())))];
        if (!kind->colorsLegs.empty())
            colorLegs =
                kind->colorsLegs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kind->colorsLegs.size())))];
        kind->ChangeSprite(GetGameObject(), colorBody, colorLegs, spritesOfBody, spritesOfLegs);
    }
    // Joined only after ChangeSprite, so the holes go to the lists as that call leaves them.
    renders = spritesOfBody;
    renders.insert(renders.end(), spritesOfLegs.begin(), spritesOfLegs.end());
    if (!DamageSetting::IsOn() || renders.empty()) return;

    std::vector<int> picked;
    const int count = static_cast<int>(renders.size());
    for (int pick = 0; pick < 5; ++pick) {
        const int index = Random::Range(0, count);
        // A repeated index uses up its turn instead of being drawn again: picks 3, 1, 3, 0, 1
        // wound only sprites 3, 1 and 0.
        if (std::find(picked.begin(), picked.end(), index) != picked.end()) continue;
        picked.push_back(index);
        SpriteRenderer* render = renders[static_cast<std::size_t>(index)].Get();
        Vector2 min, max;
        if (!render || !SpriteBounds(*render, min, max)) continue;
        const Vector2 point{Mathf::FloorTo(Random::Range(min.x, max.x), 2),
                            Mathf::FloorTo(Random::Range(min.y, max.y), 2)};
        SpriteHoles::AddHole(*render, point, materialHolesSkin.Get());
        ShowSpriteMeat(render->GetTransform());
        // Carries the hole through to an attached sprite whose box also contains the point, such
        // as one overlapping at a joint. The break limits this to the first match.
        for (const Ref<SpriteRenderer>& other : renders) {
            Vector2 omin, omax;
            if (!other || other.Get() == render || !Related(*other, *render) || !SpriteBounds(*other, omin, omax))
                continue;
            if (point.x < omin.x || point.x > omax.x || point.y < omin.y || point.y > omax.y) continue;
            SpriteHoles::AddHole(*other, point, materialHolesSkin.Get());
            ShowSpriteMeat(other->GetTransform());
            break;
        }
    }
}

void DeadZombie::ShowSpriteMeat(const Transform& node) {
    // Collected once, inactive objects included, since the hidden sprites are the ones sought.
    if (allRenders.empty())
        for (SpriteRenderer* r : GetGameObject().GetComponentsInChildren<SpriteRenderer>(true))
            allRenders.emplace_back(r);
    for (const Ref<SpriteRenderer>& r : allRenders) {
        if (!r) continue;
        GameObject& object = r->GetGameObject();
        // Each call shows one direct child. It is active afterwards, so the next call for this
        // node moves on to another, and does nothing when none is left.
        if (!object.ActiveSelf() && object.GetTransform().Parent() == &node) {
            object.SetActive(true);
            return;
        }
    }
}

void DeadZombie::OnDestroy() {
    spritesOfBody.clear();
    spritesOfLegs.clear();
    renders.clear();
    allRenders.clear();
}

}  // namespace dh
