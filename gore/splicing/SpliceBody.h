#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gore/areas/AreaDamage.h"
#include "gore/areas/EventComponentArea.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

class GameObject;
class Transform;

// Cuts a body part in two along a horizontal line: the physics body is duplicated, its
// colliders and joints divided between the halves, and every sprite of the part cut into
// an upper and a lower texture with a wound at the cut. `body` keeps the upper half;
// `newBody` and `newRenderBody` are the lower one. Fires once, then removes itself.
class SpliceBody : public EventComponentArea<SpliceBody> {
public:
    static constexpr std::string_view UP = "spliceUp";
    static constexpr std::string_view DOWN = "spliceDown";

    static void Reflect(TypeBuilder<SpliceBody>& t);

    Ref<Rigidbody2D> body;
    Ref<Transform> parentRenders;
    float lineSplice = 0.0f;
    float impulse = 0.0f;
    float angleImpulse = 0.0f;
    float massBody1 = 1.0f;
    std::vector<Ref<Rigidbody2D>> jointsBody1;
    float massBody2 = 1.0f;
    std::vector<Ref<Rigidbody2D>> jointsBody2;
    Ref<AreaDamage> bodyArea;
    Ref<Sprite> blood;
    Ref<Sprite> hole;
    std::string groupDamage;
    std::vector<Ref<SpriteRenderer>> renders;

    Ref<Rigidbody2D> newBody;
    Ref<SpriteRenderer> newRenderBody;
    // The lower-half renderers, parallel to `renders`.
    std::vector<Ref<SpriteRenderer>> rendersCreated;

    void Activation(AreaDamage& firingArea) override;

    // The upper or lower half of `current` cut at local y `line` of `objectLine`; a half
    // cut before is taken from the damage cache. Null when the line leaves that half no rows.
    Sprite* CreateUp(Sprite* current, const Transform& objectRender, float line, const Transform& objectLine);
    Sprite* CreateDown(Sprite* current, const Transform& objectRender, float line, const Transform& objectLine);

    // A renderer like `renderer` on a new object beside it.
    static SpriteRenderer* CreateCopy(const SpriteRenderer& renderer);
    void CacheSprite(Sprite* current, Sprite* sprite, std::string_view idDamage) const;

    // Pixel arrays run row by row from the bottom row: the top and the bottom `height` rows.
    static std::vector<Color> CutColorsUp(const std::vector<Color>& colors, int width, int height);
    static std::vector<Color> CutColorsDown(const std::vector<Color>& colors, int width, int height);

    void SpliceUpBoxCollider(BoxCollider2D& box) const;
    void SpliceDownBoxCollider(BoxCollider2D& box) const;
    static bool LineIsSpliceBoxCollider(const BoxCollider2D& box, float line);
    void SpliceBoxCollider(BoxCollider2D& box, GameObject& newObject) const;

    // Frees the cut halves; the damage cache forgets them at the same time.
    static void Reset();

private:
    Sprite* CreateHalf(Sprite* current, const Transform& objectRender, float line, const Transform& objectLine,
                       bool upper);
    void SpliceColliders(GameObject& upper, GameObject& lower) const;
    void DivideJoints(GameObject& upper, GameObject& lower) const;
    void CutRenderers();

    static std::vector<std::unique_ptr<Object>> halves;
};

}  // namespace dh
