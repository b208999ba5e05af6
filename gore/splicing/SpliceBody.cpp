/*
 * Cuts a body in two at the height lineSplice. Activation duplicates the body's object while it is
 * still whole; the original becomes the upper half and the duplicate the lower. Colliders are then
 * divided, joints shared out by the two body lists, and masses and impulses set, before
 * CutRenderers gives the listed renderers their halves of the picture. CreateHalf paints those
 * half sprites, registers them with SpriteWithDamage for reuse and stores them in the static
 * halves, which outlives the component and is emptied by Reset.
 */
#include "gore/splicing/SpliceBody.h"

#include <algorithm>
#include <cmath>

#include "gore/splicing/DetachNow.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace dh {

// Owns the textures and sprites of the halves; renderers are handed plain pointers to them, so an
// entry must outlive its use.
std::vector<std::unique_ptr<Object>> SpliceBody::halves;

namespace {

bool Contains(const std::vector<Ref<Rigidbody2D>>& bodies, const Rigidbody2D* body) {
    // A null body never matches; otherwise a joint tied to no body would be found through an empty
    // reference in the list.
    if (!body) return false;
    return std::any_of(bodies.begin(), bodies.end(), [body](const Ref<Rigidbody2D>& b) { return b.Get() == body; });
}

bool IsRoundOrPolygon(const Collider2D& collider) {
    return dynamic_cast<const CircleCollider2D*>(&collider) || dynamic_cast<const PolygonCollider2D*>(&collider);
}

// Physics, drawing and the transform make up the part; everything else on it is
// behaviour of the original part that the lower half must not run a second time.
bool IsStructure(const Component& component) {
    return dynamic_cast<const Transform*>(&component) || dynamic_cast<const Rigidbody2D*>(&component) ||
           dynamic_cast<const Collider2D*>(&component) || dynamic_cast<const Joint2D*>(&component) ||
           dynamic_cast<const Renderer*>(&component);
}

// The hole shader needs the size of the texture it draws.
void UpdateMaterialSize(SpriteRenderer& renderer) {
    // The shared material is inspected first because GetMaterial gives the renderer an instance of
    // its own, which one without these properties does not need.
    const Material* shared = renderer.SharedMaterial();
    const Sprite* sprite = renderer.GetSprite();
    if (!shared || !sprite || !sprite->GetTexture() || !shared->HasProperty("_WidthMainTex")) return;
    Material* material = renderer.GetMaterial();
    material->SetInt("_WidthMainTex", sprite->GetTexture()->Width());
    material->SetInt("_HeightMainTex", sprite->GetTexture()->Height());
}

}  // namespace

void SpliceBody::Reflect(TypeBuilder<SpliceBody>& t) {
    t.Field("body", &SpliceBody::body)
        .Field("parentRenders", &SpliceBody::parentRenders)
        .Field("lineSplice", &SpliceBody::lineSplice)
        .Field("impulse", &SpliceBody::impulse)
        .Field("angleImpulse", &SpliceBody::angleImpulse)
        .Field("massBody1", &SpliceBody::massBody1)
        .Field("jointsBody1", &SpliceBody::jointsBody1)
        .Field("massBody2", &SpliceBody::massBody2)
        .Field("jointsBody2", &SpliceBody::jointsBody2)
        .Field("bodyArea", &SpliceBody::bodyArea)
        .Field("blood", &SpliceBody::blood)
        .Field("hole", &SpliceBody::hole)
        .Field("groupDamage", &SpliceBody::groupDamage)
        .Field("renders", &SpliceBody::renders);
}

void SpliceBody::Activation(AreaDamage&) {
    Rigidbody2D* upperBody = body.Get();
    if (!upperBody) {
        // Here the component stays and no listener is invoked, unlike after a cut.
        Log::Warning("SpliceBody " + GetGameObject().Path() + ": no body to cut");
        return;
    }
    GameObject& upper = upperBody->GetGameObject();
    Transform* parent = upper.GetTransform().Parent();
    // Copied before anything is cut, because both halves are trimmed from the complete set of
    // colliders and joints.
    GameObject* lower = dh::Instantiate(upper, parent);
    lower->SetName(upper.Name() + "Splice");
    lower->GetTransform().SetPosition(upper.GetTransform().Position());
    lower->GetTransform().SetRotation(upper.GetTransform().Rotation());
    lower->GetTransform().SetLocalScale(upper.GetTransform().LocalScale());
    newBody.Reset(lower->GetComponent<Rigidbody2D>());
    newRenderBody.Reset(lower->GetComponent<SpriteRenderer>());

    SpliceColliders(upper, *lower);
    DivideJoints(upper, *lower);

    if (Rigidbody2D* lowerBody = newBody.Get()) {
        // Mass is set before the impulse, since an impulse changes velocity by its size divided by
        // the mass. With impulse 10 the lower half gets 2 downwards and the upper 10 upwards.
        lowerBody->SetMass(massBody2);
        lowerBody->SetSimulated(true);
        lowerBody->AddForce({0.0f, -0.2f * impulse}, ForceMode2D::Impulse);
        lowerBody->AddTorque(-angleImpulse);
    }
    upperBody->SetMass(massBody1);
    upperBody->SetSimulated(true);
    upperBody->AddForce({0.0f, impulse}, ForceMode2D::Impulse);
    upperBody->AddTorque(angleImpulse);

    // If this component sits on the body, its clone on the lower half goes here as well, so the
    // duplicate does not run the cut again.
    for (Component* component : lower->GetComponents<Component>())
        if (!IsStructure(*component)) dh::Destroy(component);
    if (const AreaDamage* area = bodyArea.Get())
        for (AreaDamage* each : area->GetGameObject().GetComponents<AreaDamage>()) dh::Destroy(each);

    CutRenderers();

    InvokeListener();
    dh::Destroy(this);
}

void SpliceBody::SpliceColliders(GameObject& upper, GameObject& lower) const {
    // Both halves start with the full set. With the line at 0.3, a circle or polygon at offset y
    // 0.4 stays on the upper half only; one exactly on the line stays on both, as the comparisons
    // are strict.
    for (Collider2D* collider : lower.GetComponents<Collider2D>()) {
        if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) SpliceDownBoxCollider(*box);
        else if (IsRoundOrPolygon(*collider) && collider->Offset().y > lineSplice) DetachNow(*collider);
    }
    for (Collider2D* collider : upper.GetComponents<Collider2D>()) {
        if (auto* box = dynamic_cast<BoxCollider2D*>(collider)) SpliceUpBoxCollider(*box);
        else if (IsRoundOrPolygon(*collider) && collider->Offset().y < lineSplice) DetachNow(*collider);
    }
}

void SpliceBody::DivideJoints(GameObject& upper, GameObject& lower) const {
    // The duplicate carries copies of the joints, so each half drops those leading to bodies that
    // belong with the other: jointsBody1 goes with the upper half, jointsBody2 with the lower.
    for (Joint2D* joint : lower.GetComponentsInChildren<Joint2D>(true))
        if (Contains(jointsBody1, joint->ConnectedBody())) DetachNow(*joint);
    for (Joint2D* joint : upper.GetComponentsInChildren<Joint2D>(true))
        if (Contains(jointsBody2, joint->ConnectedBody())) DetachNow(*joint);

    const GameObject* parent = upper.Parent();
    const std::vector<Joint2D*> around = parent ? parent->GetComponentsInChildren<Joint2D>(true)
                                                : FindObjectsOfType<Joint2D>(true);
    for (Joint2D* joint : around) {
        // Joints on neighbouring parts may still point at the uncut body. Those owned by a listed
        // body are redirected to its half; a body in both lists goes to the upper.
        const Rigidbody2D* own = joint->GetComponent<Rigidbody2D>();
        if (Contains(jointsBody1, own)) joint->SetConnectedBody(body.Get());
        else if (Contains(jointsBody2, own)) joint->SetConnectedBody(newBody.Get());
    }
}

void SpliceBody::CutRenderers() {
    const Transform* line = parentRenders.Get();
    // Kept index for index with renders; a missing renderer leaves an empty reference, so the
    // later loops can pair the two lists.
    rendersCreated.assign(renders.size(), Ref<SpriteRenderer>());
    for (std::size_t i = 0; i < renders.size(); ++i) {
        SpriteRenderer* original = renders[i].Get();
        if (!original) continue;
        SpriteRenderer* copy = nullptr;
        // When the duplicate's own renderer is listed it gets only the lower half, and the second
        // loop passes over it.
        if (original == newRenderBody.Get()) {
            copy = original;
        } else if (&original->GetGameObject() == &body->GetGameObject() && newRenderBody) {
            copy = newRenderBody.Get();  // the duplicate already carries its own copy
        } else {
            copy = CreateCopy(*original);
        }
        rendersCreated[i].Reset(copy);
        const Transform& lineSpace = line ? *line : original->GetTransform();
        // Lower halves are made before the upper ones, because the second loop replaces the
        // original's sprite and this cut needs the complete picture.
        copy->SetSprite(CreateDown(original->GetSprite(), copy->GetTransform(), lineSplice, lineSpace));
        UpdateMaterialSize(*copy);
    }
    for (const Ref<SpriteRenderer>& each : renders) {
        SpriteRenderer* original = each.Get();
        if (!original || original == newRenderBody.Get()) continue;
        const Transform& lineSpace = line ? *line : original->GetTransform();
        original->SetSprite(CreateUp(original->GetSprite(), original->GetTransform(), lineSplice, lineSpace));
        UpdateMaterialSize(*original);
    }
    for (std::size_t i = 0; i < renders.size(); ++i)
        for (std::size_t j = 0; j < renders.size(); ++j) {
            if (i == j || !renders[i] || !renders[j] || !rendersCreated[i] || !rendersCreated[j]) continue;
            // CreateCopy puts a copy under the original's parent. Where that parent is a listed
            // renderer too, the copy moves under the parent's copy, so the lower pieces hang
            // together.
            if (renders[j]->GetTransform().Parent() == &renders[i]->GetTransform())
                rendersCreated[j]->GetTransform().SetParent(&rendersCreated[i]->GetTransform());
        }
    if (!rendersCreated.empty()) newRenderBody = rendersCreated[0];
    for (std::size_t i = 0; i < renders.size(); ++i) {
        if (!renders[i] || !rendersCreated[i]) continue;
        GameObject& from = renders[i]->GetGameObject();
        GameObject& to = rendersCreated[i]->GetGameObject();
        if (&from == &to) continue;
        for (BoxCollider2D* box : from.GetComponents<BoxCollider2D>())
            if (box->IsTrigger() && !box->IsDestroying()) SpliceBoxCollider(*box, to);
    }
}

SpriteRenderer* SpliceBody::CreateCopy(const SpriteRenderer& renderer) {
    const GameObject& source = renderer.GetGameObject();
    const Transform& from = source.GetTransform();
    // A bare object with one renderer, not a clone, so the source's children and other components
    // are not duplicated.
    GameObject* object = GameObject::Create(source.Name() + "Splice", from.Parent());
    object->SetLayer(source.Layer());
    Transform& to = object->GetTransform();
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
    to.SetLocalScale(from.LocalScale());
    auto* copy = object->AddComponent<SpriteRenderer>();
    copy->SetSprite(renderer.GetSprite());
    copy->color = renderer.color;
    copy->flipX = renderer.flipX;
    copy->flipY = renderer.flipY;
    // A renderer with its own material (holes written into it) gives the copy its own too.
    if (const Material* material = renderer.SharedMaterial()) {
        if (renderer.HasMaterialInstance()) copy->SetMaterialInstance(*material);
        else copy->SetSharedMaterial(const_cast<Material*>(material));
    }
    copy->sortingLayerName = renderer.sortingLayerName;
    copy->sortingOrder = renderer.sortingOrder;
    return copy;
}

void SpliceBody::CacheSprite(Sprite* current, Sprite* sprite, std::string_view idDamage) const {
    // A sprite that is already a registered damage version has its half filed under that entry's
    // source, group and list instead of becoming a source itself.
    if (const ObjectDamage* entry = SpriteWithDamage::GetDamage(current)) {
        const ObjectDamage damage(entry->source.Get(), sprite, entry->group, idDamage, entry->listID);
        SpriteWithDamage::AddDamage(damage);
    } else {
        SpriteWithDamage::AddDamage(ObjectDamage(current, sprite, groupDamage, idDamage));
    }
}

std::vector<Color> SpliceBody::CutColorsUp(const std::vector<Color>& colors, int width, int height) {
    // Rows are stored bottom first, so the last n colours are the top rows: 4 wide and 3 high
    // takes the final 12. Capping n at the list's length keeps the iterators inside it.
    const std::size_t n = std::min(colors.size(), static_cast<std::size_t>(std::max(width, 0) * std::max(height, 0)));
    return {colors.end() - static_cast<std::ptrdiff_t>(n), colors.end()};
}

std::vector<Color> SpliceBody::CutColorsDown(const std::vector<Color>& colors, int width, int height) {
    const std::size_t n = std::min(colors.size(), static_cast<std::size_t>(std::max(width, 0) * std::max(height, 0)));
    return {colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(n)};
}

Sprite* SpliceBody::CreateUp(Sprite* current, const Transform& objectRender, float line, const Transform& objectLine) {
    return CreateHalf(current, objectRender, line, objectLine, true);
}

Sprite* SpliceBody::CreateDown(Sprite* current, const Transform& objectRender, float line,
                               const Transform& objectLine) {
    return CreateHalf(current, objectRender, line, objectLine, false);
}

Sprite* SpliceBody::CreateHalf(Sprite* current, const Transform& objectRender, float line, const Transform& objectLine,
                               bool upper) {
    if (!current) return nullptr;
    const std::string_view id = upper ? UP : DOWN;
    Sprite* cached = SpriteWithDamage::GetSprite(current, id, groupDamage);
    // Getting current back means no half is registered yet; anything else is a finished one. Reuse
    // also keeps the random blood and hole painted earlier.
    if (cached != current) return cached;
    const Texture2D* source = current->GetTexture();
    if (!source) return current;

    const int w = source->Width();
    const int h = source->Height();
    const Vector2 world = objectLine.TransformPoint({0.0f, line});
    const Vector2 pixels = SpriteWithDamage::PositionToPixels(objectRender.InverseTransformPoint(world), *current);
    // A line outside the sprite leaves one half with every row and the other with none.
    const int c = std::clamp(Mathf::CeilToInt(pixels.y), 0, h);
    // Pixel y counts from the top. With h = 100 and y = 30.2, c is 31, so the upper half gets 31
    // rows and the lower 69; sharing one rounded c makes them add up to h.
    const int rows = upper ? c : h - c;
    // A half without rows gets no sprite, so its renderer draws nothing; the check also keeps zero
    // out of the pivot divisions below.
    if (rows <= 0 || w <= 0) return nullptr;

    const std::vector<Color> colors = source->GetPixels();
    auto texture = std::make_unique<Texture2D>(w, rows, SpriteWithDamage::generateMipMaps);
    texture->SetPixels(upper ? CutColorsUp(colors, w, rows) : CutColorsDown(colors, w, rows));
    texture->wrapMode = source->wrapMode;
    texture->filterMode = source->filterMode;
    texture->anisoLevel = source->anisoLevel;
    const std::string name = std::to_string(SpriteWithDamage::numCopySprite) + "." + current->Name();
    texture->SetName(name);

    const float x = static_cast<float>(w / 2);
    // The cut edge is the bottom of the upper half and the top of the lower one, in the same count
    // from the top.
    const float edge = upper ? static_cast<float>(c) : 0.0f;
    const Texture2D* bloodTexture = blood ? blood->GetTexture() : nullptr;
    const Texture2D* holeTexture = hole ? hole->GetTexture() : nullptr;
    const float bloodRotation = 20.0f * static_cast<float>(Random::Range(0, 15));
    if (bloodTexture) SpriteWithDamage::AddBlood(*texture, *bloodTexture, x, edge, bloodRotation);
    if (upper) {
        const float holeRotation = 15.0f * static_cast<float>(Random::Range(0, 24));
        const float scaleX = Mathf::Lerp(0.75f, 1.25f, Random::Value());
        const float scaleY = Mathf::Lerp(0.75f, 1.25f, Random::Value());
        if (holeTexture)
            SpriteWithDamage::AddHoleTexture(*texture, *holeTexture, x, edge, holeRotation, scaleX, scaleY);
    } else if (holeTexture) {
        SpriteWithDamage::AddHoleTexture(*texture, *holeTexture, x, edge, 0.0f, 1.0f, 1.0f);
    }
    // Pixel changes reach the drawn texture only through Apply, so it follows the blood and hole.
    texture->Apply();

    const Vector2 pivot = current->Pivot();
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    const float fRows = static_cast<float>(rows);
    // Re-expresses the pivot so that the half stays where the whole sprite showed it. With h = 100
    // and pivot y = 50, a 40-row upper half gets 1 - 50 / 40 = -0.25, a point below its own edge,
    // and the 60-row lower half 50 / 60.
    const Vector2 pivotNormalized{pivot.x / fw, upper ? 1.0f - (fh - pivot.y) / fRows : pivot.y / fRows};
    auto sprite = std::make_unique<Sprite>(texture.get(), pivotNormalized, current->PixelsPerUnit());
    sprite->border = current->border;
    sprite->SetName(name);
    Sprite* result = sprite.get();
    // The sprite was built on a plain pointer to the texture, so both are kept alive together.
    halves.push_back(std::move(texture));
    halves.push_back(std::move(sprite));
    CacheSprite(current, result, id);
    return result;
}

void SpliceBody::SpliceUpBoxCollider(BoxCollider2D& box) const {
    const Vector2 size = box.Size();
    const Vector2 offset = box.Offset();
    // s reaches from the line to the box's top. Height 2 at offset 0 with the line at 0.5 gives
    // height 0.5 at offset 0.75.
    const float s = size.y * 0.5f + (offset.y - lineSplice);
    if (s <= 0.0f) return;
    box.SetSize({size.x, s});
    box.SetOffset({offset.x, lineSplice + s * 0.5f});
}

void SpliceBody::SpliceDownBoxCollider(BoxCollider2D& box) const {
    const Vector2 size = box.Size();
    const Vector2 offset = box.Offset();
    // Here s runs from the box's bottom to the line; the same box becomes 1.5 high at offset
    // -0.25.
    const float s = size.y * 0.5f + (lineSplice - offset.y);
    if (s <= 0.0f) return;
    box.SetSize({size.x, s});
    box.SetOffset({offset.x, lineSplice - s * 0.5f});
}

bool SpliceBody::LineIsSpliceBoxCollider(const BoxCollider2D& box, float line) {
    // The line must lie strictly inside. A box already trimmed to height 0.5 at offset 0.75 is
    // 0.25 from a line at 0.5, which is not less than half its height, so it is not split again.
    return std::fabs(line - box.Offset().y) < box.Size().y * 0.5f;
}

void SpliceBody::SpliceBoxCollider(BoxCollider2D& box, GameObject& newObject) const {
    if (!LineIsSpliceBoxCollider(box, lineSplice)) return;
    auto* lowerBox = newObject.AddComponent<BoxCollider2D>();
    lowerBox->SetEnabled(box.IsEnabled());
    lowerBox->SetSharedMaterial(box.SharedMaterial());
    lowerBox->SetTrigger(box.IsTrigger());
    lowerBox->SetEdgeRadius(box.EdgeRadius());
    // A fresh box starts as the whole box it is cut from.
    lowerBox->SetSize(box.Size());
    lowerBox->SetOffset(box.Offset());
    // The original is trimmed only after its full size and offset have been copied to the lower
    // box.
    SpliceUpBoxCollider(box);
    SpliceDownBoxCollider(*lowerBox);
}

// Destroys the halves made so far, so no renderer may still be showing one when this runs.
void SpliceBody::Reset() { halves.clear(); }

}  // namespace dh
