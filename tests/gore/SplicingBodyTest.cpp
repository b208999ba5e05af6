/*
 * Tests SpliceBody, which cuts a body part in two at a horizontal line: its sprites, box colliders
 * and joints. Some tests call single steps such as CreateUp, CreateDown and the box methods;
 * others run a whole Activation and compare the halves. The line is in local units, which at 100
 * pixels per unit become texture rows counted from the bottom. Sprite halves are kept in
 * SpriteWithDamage's static registry, so a repeated cut returns the stored ones. In a full cut the
 * existing object stays the upper half and a new one becomes the lower.
 */
#include <cmath>

#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "tests/gore/SplicingFixture.h"

namespace dh::test {
namespace {

// Red codes the row, so every row can be traced into the halves; the channels are whole
// bytes so they read back exactly.
Color RowColor(int y) { return Color(static_cast<float>(y) / 255.0f, 128.0f / 255.0f, 64.0f / 255.0f, 1.0f); }

class SplicingBodyTest : public SplicingFixture {
protected:
    void SetUp() override {
        SplicingFixture::SetUp();
        splice = zombie->AddComponent<SpliceBody>();
        // Both wound textures have no green, while the source rows have 128/255, so plain wound
        // paint can't equal a row's colour.
        splice->blood.Reset(MakeSprite(MakeTexture(4, 4, Color(0.8f, 0.0f, 0.0f, 1.0f), "blood"), "blood"));
        splice->hole.Reset(MakeSprite(MakeTexture(4, 4, Color(0.1f, 0.0f, 0.0f, 1.0f), "hole"), "hole"));
        splice->groupDamage = "torso";
    }

    // A W x H sprite with its pivot at pixel (W / 2, pivotY), drawn at the origin.
    SpriteRenderer* Striped(int w, int h, float pivotY, const std::string& name) {
        Texture2D* texture = MakeTexture(w, h, Color::White(), name);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) texture->SetPixel(x, y, RowColor(y));
        // The sprite takes its pivot as a fraction of the height, so pivot row 50 of 100 becomes
        // 0.5.
        Sprite* sprite = MakeSprite(texture, name, {0.5f, pivotY / static_cast<float>(h)});
        auto* renderer = GameObject::Create(name + "Render")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        return renderer;
    }

    // How many rows of `half` equal the source rows from `from` on.
    static int RowsMatching(const Texture2D& half, int from) {
        int matching = 0;
        for (int y = 0; y < half.Height(); ++y) {
            bool same = true;
            // A single differing pixel makes the whole row count as changed.
            for (int x = 0; x < half.Width(); ++x) same = same && half.GetPixel(x, y) == RowColor(from + y);
            matching += same ? 1 : 0;
        }
        return matching;
    }

    SpliceBody* splice = nullptr;
};

TEST_F(SplicingBodyTest, CutThirtyPixelsFromTheTopSplitsRowsAndPivot) {
    SpriteRenderer* r = Striped(20, 100, 50.0f, "chest");
    Transform& t = r->GetTransform();
    // Local y 0.2 is 20 pixels above the pivot: 30 rows from the top.
    Sprite* up = splice->CreateUp(r->GetSprite(), t, 0.2f, t);
    // The cut falls at row 50 + 0.2 * 100 = 70, so rows 70 to 99 go to the upper half and rows 0
    // to 69 to the lower.
    Sprite* down = splice->CreateDown(r->GetSprite(), t, 0.2f, t);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    const Texture2D& top = *up->GetTexture();
    const Texture2D& bottom = *down->GetTexture();
    EXPECT_EQ(top.Width(), 20);
    EXPECT_EQ(top.Height(), 30);
    EXPECT_EQ(bottom.Width(), 20);
    EXPECT_EQ(bottom.Height(), 70);
    EXPECT_NEAR(down->PivotNormalized().y, 50.0f / 70.0f, 1e-5f);
    // The pivot stays at source row 50, which is 20 rows under the upper half's first row, so its
    // fraction is negative: (50 - 70) / 30 = -0.667. This keeps both halves drawn where the whole
    // sprite was.
    EXPECT_NEAR(up->PivotNormalized().y, 1.0f - 50.0f / 30.0f, 1e-5f);
    EXPECT_NEAR(up->PivotNormalized().x, 0.5f, 1e-6f);
    EXPECT_EQ(up->PixelsPerUnit(), 100.0f);
    // Rows carried over, the wound only near the cut edge.
    EXPECT_GE(RowsMatching(bottom, 0), 64);
    // Together with the bound before it, this demands a wound that spoils between one and six
    // rows.
    EXPECT_LT(RowsMatching(bottom, 0), 70);
    EXPECT_GE(RowsMatching(top, 70), 24);
    EXPECT_LT(RowsMatching(top, 70), 30);
    for (int y = 0; y < 60; ++y) EXPECT_EQ(bottom.GetPixel(3, y), RowColor(y)) << y;
    // Row y of the upper half comes from source row 70 + y. Its ten lowest rows are left out
    // because they lie next to the cut, like the ten highest of the lower half.
    for (int y = 10; y < 30; ++y) EXPECT_EQ(top.GetPixel(3, y), RowColor(70 + y)) << y;
    EXPECT_NE(bottom.GetPixel(10, 69), RowColor(69));  // the wound at the lower half's top edge
    EXPECT_NE(top.GetPixel(10, 0), RowColor(70));      // and at the upper half's bottom edge
    // Halves are named like copies without advancing the counter.
    const std::string expected = std::to_string(SpriteWithDamage::numCopySprite) + ".chest";
    EXPECT_EQ(up->Name(), expected);
    EXPECT_EQ(top.Name(), expected);
}

TEST_F(SplicingBodyTest, SecondCutOfTheSameSpriteReusesBothCachedHalves) {
    SpriteRenderer* r = Striped(16, 40, 20.0f, "leg");
    Transform& t = r->GetTransform();
    Sprite* up = splice->CreateUp(r->GetSprite(), t, 0.0f, t);
    Sprite* down = splice->CreateDown(r->GetSprite(), t, 0.0f, t);
    const std::size_t entries = SpriteWithDamage::sprites.size();
    // There is one entry for each half; the repeated calls must return the same pointers and add
    // nothing.
    EXPECT_EQ(entries, 2u);
    EXPECT_EQ(splice->CreateUp(r->GetSprite(), t, 0.0f, t), up);
    EXPECT_EQ(splice->CreateDown(r->GetSprite(), t, 0.0f, t), down);
    EXPECT_EQ(SpriteWithDamage::sprites.size(), entries);
    EXPECT_EQ(SpriteWithDamage::GetSourceSprite(up), r->GetSprite());
}

TEST_F(SplicingBodyTest, CutOfADamagedCopyCarriesItsDamagesIntoTheHalf) {
    SpriteRenderer* r = Striped(16, 40, 20.0f, "arm");
    Sprite* source = r->GetSprite();
    // Even without a hole image the damage gets a copy of its own, which is what the cut below
    // starts from.
    ASSERT_TRUE(SpriteWithDamage::Create(source, "torso", "shot", nullptr, {}));
    Sprite* shot = SpriteWithDamage::GetSprite(source, "shot", "torso");
    ASSERT_NE(shot, source);
    Transform& t = r->GetTransform();
    Sprite* down = splice->CreateDown(shot, t, 0.0f, t);
    const ObjectDamage* entry = SpriteWithDamage::GetDamage(down);
    ASSERT_NE(entry, nullptr);
    // The entry refers back to the undamaged sprite, not to the shot copy, and the ids stand in
    // the order the damages were added. Asking the shot copy for spliceDown therefore finds this
    // half.
    EXPECT_EQ(entry->source.Get(), source);
    EXPECT_EQ(entry->GetListID(), "[shot][spliceDown]");
    EXPECT_EQ(SpriteWithDamage::GetSprite(shot, "spliceDown", "torso"), down);
}

TEST_F(SplicingBodyTest, LineOutsideTheSpriteLeavesOneHalfWholeAndTheOtherEmpty) {
    SpriteRenderer* r = Striped(8, 10, 5.0f, "hand");
    Transform& t = r->GetTransform();
    // The sprite reaches 5 pixels, or 0.05 units, above its pivot, so a line at 3 passes far over
    // it: no rows for the upper half, all 10 for the lower.
    EXPECT_EQ(splice->CreateUp(r->GetSprite(), t, 3.0f, t), nullptr);
    Sprite* down = splice->CreateDown(r->GetSprite(), t, 3.0f, t);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->GetTexture()->Height(), 10);
    // Halves are looked up by sprite, damage id and group, without the line, so a fresh sprite
    // keeps the halves stored for the first one out of this check.
    SpriteRenderer* other = Striped(8, 10, 5.0f, "foot");
    EXPECT_EQ(splice->CreateDown(other->GetSprite(), other->GetTransform(), -3.0f, other->GetTransform()), nullptr);
    EXPECT_EQ(splice->CreateUp(other->GetSprite(), other->GetTransform(), -3.0f, other->GetTransform())
                  ->GetTexture()
                  ->Height(),
              10);
}

TEST_F(SplicingBodyTest, HalvesWithTheHoleShaderGetTheirOwnMaterialSizedToTheHalf) {
    SpriteRenderer* r = Striped(20, 100, 50.0f, "belly");
    r->GetTransform().SetParent(&zombie->GetTransform());
    const Material holes{Shader::holesName};
    r->SetMaterialInstance(holes);
    // The sizes start as those of the whole texture. After the cut the heights must follow the
    // halves, 30 and 70 rows, while the width stays.
    r->GetMaterial()->SetInt("_WidthMainTex", 20);
    r->GetMaterial()->SetInt("_HeightMainTex", 100);
    splice->body.Reset(torso);
    splice->parentRenders.Reset(&r->GetTransform());
    splice->lineSplice = 0.2f;  // 30 rows from the top
    splice->renders = {r};
    splice->Activation(*area);
    ASSERT_EQ(splice->rendersCreated.size(), 1u);
    SpriteRenderer* lower = splice->rendersCreated[0].Get();
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(lower->HasMaterialInstance());
    // With one shared material, the second height written would replace the first.
    EXPECT_NE(lower->SharedMaterial(), r->SharedMaterial());
    EXPECT_EQ(lower->GetMaterial()->GetInt("_WidthMainTex"), 20);
    EXPECT_EQ(lower->GetMaterial()->GetInt("_HeightMainTex"), 70);
    EXPECT_EQ(r->GetMaterial()->GetInt("_HeightMainTex"), 30);
    // The new renderer becomes a sibling of the one it was cut from, not its child.
    EXPECT_EQ(lower->GetTransform().Parent(), &zombie->GetTransform());
}

// The colours form a flat array, two per row, starting with row 0. One row from the top is row 3;
// three from the bottom are rows 0 to 2, six colours.
TEST(SplicingColorsTest, CutsTakeTheTopAndBottomRows) {
    std::vector<Color> colors;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) colors.push_back(RowColor(y));
    const std::vector<Color> up = SpliceBody::CutColorsUp(colors, 2, 1);
    const std::vector<Color> down = SpliceBody::CutColorsDown(colors, 2, 3);
    EXPECT_EQ(up, std::vector<Color>(2, RowColor(3)));
    ASSERT_EQ(down.size(), 6u);
    EXPECT_EQ(down.front(), RowColor(0));
    EXPECT_EQ(down.back(), RowColor(2));
    // Asked for more than there is, they stop at the array.
    EXPECT_EQ(SpliceBody::CutColorsUp(colors, 2, 9).size(), 8u);
    // Nine rows of three would be 27 colours, and a width of three does not even divide the eight
    // there are; the result still ends with the array.
    EXPECT_EQ(SpliceBody::CutColorsDown(colors, 3, 9).size(), 8u);
}

// Offsets are box centres along y. The last four fields are the values the upper and lower box
// must end up with.
struct BoxCase {
    float offsetY, sizeY, line;
    float upOffset, upSize, downOffset, downSize;
};

TEST_F(SplicingBodyTest, BoxesAreCutAtTheLineOrStretchedToIt) {
    const BoxCase cases[] = {
        {0.5f, 1.0f, 0.4f, 0.7f, 0.6f, 0.2f, 0.4f},     // 0..1 at 0.4: 0.4..1 above, 0..0.4 below
        {2.0f, 1.0f, 0.4f, 1.45f, 2.1f, 2.0f, 1.0f},    // wholly above: the upper part reaches down to the line
        {-2.0f, 1.0f, 0.4f, -2.0f, 1.0f, -1.05f, 2.9f}  // wholly below: the lower part reaches up to it
    };
    GameObject* o = GameObject::Create("Box");
    for (const BoxCase& c : cases) {
        splice->lineSplice = c.line;
        // Two new boxes are added per case because the methods change a collider in place, and
        // both halves must start from the uncut box.
        auto* up = o->AddComponent<BoxCollider2D>();
        auto* down = o->AddComponent<BoxCollider2D>();
        for (BoxCollider2D* box : {up, down}) {
            box->SetSize({0.3f, c.sizeY});
            box->SetOffset({0.1f, c.offsetY});
        }
        // Of the three cases, only the one with offset 0.5 is crossed by its line.
        EXPECT_EQ(SpliceBody::LineIsSpliceBoxCollider(*up, c.line), c.offsetY == 0.5f);
        splice->SpliceUpBoxCollider(*up);
        splice->SpliceDownBoxCollider(*down);
        EXPECT_NEAR(up->Offset().y, c.upOffset, 1e-5f) << c.offsetY;
        EXPECT_NEAR(up->Size().y, c.upSize, 1e-5f) << c.offsetY;
        EXPECT_NEAR(down->Offset().y, c.downOffset, 1e-5f) << c.offsetY;
        EXPECT_NEAR(down->Size().y, c.downSize, 1e-5f) << c.offsetY;
        EXPECT_EQ(up->Size().x, 0.3f);
        EXPECT_EQ(down->Offset().x, 0.1f);
    }
}

TEST_F(SplicingBodyTest, TriggerBoxCrossedByTheLineIsSharedWithTheLowerObject) {
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    auto* box = from->AddComponent<BoxCollider2D>();
    box->SetOffset({0, 0.5f});
    box->SetTrigger(true);
    box->SetEdgeRadius(0.05f);
    splice->lineSplice = 0.4f;
    // The box covers 0..1, so the line leaves 0.4..1 on it, centre 0.7, and gives 0..0.4 to the
    // new collider, centre 0.2. The trigger flag and edge radius must be carried over as well, or
    // the lower half would collide differently.
    splice->SpliceBoxCollider(*box, *to);
    auto* lower = to->GetComponent<BoxCollider2D>();
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(lower->IsTrigger());
    EXPECT_EQ(lower->EdgeRadius(), 0.05f);
    EXPECT_NEAR(lower->Offset().y, 0.2f, 1e-5f);
    EXPECT_NEAR(lower->Size().y, 0.4f, 1e-5f);
    EXPECT_NEAR(box->Offset().y, 0.7f, 1e-5f);
    // A box the line misses is left alone and nothing is added.
    GameObject* other = GameObject::Create("Other");
    splice->lineSplice = 3.0f;
    // The box now covers 0.4..1. SpliceUpBoxCollider would stretch a box to a line that misses it;
    // this call leaves such a box as it is.
    splice->SpliceBoxCollider(*box, *other);
    EXPECT_EQ(other->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_NEAR(box->Offset().y, 0.7f, 1e-5f);
}

// A torso cut through its middle: the head stays on the upper half, the legs go with
// the lower one, and both sprites of the part are cut.
TEST_F(SplicingBodyTest, CutBodyFallsApartInTwoHalvesWithTheirOwnSpritesAndNeighbours) {
    // A kinematic body does not respond to impulses, so the fixture's setting would keep the
    // halves together.
    torso->SetKinematic(false);
    GameObject& chest = torso->GetGameObject();
    auto* chestArea = MakeArea(&chest, "chest", 1.0f);
    Rigidbody2D* head = Body("Head", {0, 2.5f}, {0.5f, 0.5f});
    HingeJoint2D* neck = Hinge(*head, *torso, {0, -0.25f});
    Rigidbody2D* legs = Body("Legs", {0, -0.5f}, {0.5f, 1});
    HingeJoint2D* hips = Hinge(*legs, *torso, {0, 0.5f});
    // This joint sits on the torso itself, so the cut has to take it over to the lower object. The
    // hips joint sits on the legs and just gets another connected body.
    Hinge(*torso, *legs, {0, -1});

    GameObject* renders = GameObject::Create("Renders", &zombie->GetTransform());
    // 200 pixels are 2 units, the height of the torso's box, and the middle pivot puts the line at
    // 0 on row 100.
    SpriteRenderer* chestRender = Striped(20, 200, 100.0f, "chestSprite");
    chestRender->GetTransform().SetParent(&renders->GetTransform());
    chestRender->GetTransform().SetPosition({0, 1});
    auto* chestTrigger = chestRender->GetGameObject().AddComponent<BoxCollider2D>();
    chestTrigger->SetSize({1, 2});
    chestTrigger->SetTrigger(true);
    SpriteRenderer* badge = Striped(10, 100, 50.0f, "badge");
    badge->GetTransform().SetParent(&chestRender->GetTransform());
    // One unit up, the 1-unit badge covers 0.5 to 1.5 above the chest's centre, wholly over the
    // line.
    badge->GetTransform().SetLocalPosition({0, 1, 0});

    splice->body.Reset(torso);
    splice->parentRenders.Reset(&chestRender->GetTransform());
    splice->lineSplice = 0.0f;
    splice->impulse = 6.0f;
    splice->massBody1 = 2.0f;
    splice->massBody2 = 3.0f;
    // These lists decide which half a neighbour follows: the head's joint keeps the torso, the
    // legs' joint is reconnected to the new body.
    splice->jointsBody1 = {head};
    splice->jointsBody2 = {legs};
    splice->bodyArea.Reset(chestArea);
    splice->renders = {chestRender, badge};
    // The area fires the components in this list, so the cut starts from area->Activation() and
    // not from a direct call.
    area->listComps = {splice};
    area->AddComponentListener(ComponentListener<SpliceBody>::Of(*owner, &SplicingOwner::OnSplice));
    Step();
    area->Activation();
    // Right after the hit the component still exists, since removals wait for the step; the Ref
    // then tells whether it went.
    const Ref<SpliceBody> fired(splice);

    ASSERT_EQ(owner->heard, std::vector<std::string>{"splice"});
    Rigidbody2D* lower = owner->lowerHalf.Get();
    ASSERT_NE(lower, nullptr);
    EXPECT_NE(lower, torso);
    EXPECT_EQ(lower->GetGameObject().Name(), "TorsoSplice");
    EXPECT_EQ(lower->GetGameObject().Parent(), zombie);
    EXPECT_EQ(lower->Mass(), 3.0f);
    EXPECT_EQ(torso->Mass(), 2.0f);
    EXPECT_EQ(neck->ConnectedBody(), torso);
    EXPECT_EQ(hips->ConnectedBody(), lower);
    ASSERT_EQ(splice->rendersCreated.size(), 2u);
    SpriteRenderer* lowerChest = splice->rendersCreated[0].Get();
    EXPECT_EQ(owner->lowerRender.Get(), lowerChest);
    EXPECT_EQ(lowerChest->GetGameObject().Name(), "chestSpriteRenderSplice");
    EXPECT_EQ(lowerChest->GetGameObject().Parent(), renders);
    // The new renderers repeat the parent-child order of the old ones, so the badge's counterpart
    // hangs under the lower chest.
    EXPECT_EQ(splice->rendersCreated[1]->GetTransform().Parent(), &lowerChest->GetTransform());
    EXPECT_EQ(lowerChest->GetSprite()->GetTexture()->Height(), 100);
    EXPECT_EQ(chestRender->GetSprite()->GetTexture()->Height(), 100);
    // The badge sits above the line: its lower half has no rows.
    EXPECT_EQ(splice->rendersCreated[1]->GetSprite(), nullptr);
    EXPECT_EQ(badge->GetSprite()->GetTexture()->Height(), 100);

    Step();  // removals take effect
    EXPECT_FALSE(fired);
    EXPECT_EQ(chest.GetComponent<AreaDamage>(), nullptr);
    GameObject& lowerObject = lower->GetGameObject();
    EXPECT_EQ(lowerObject.GetComponent<AreaDamage>(), nullptr);
    // The lower object must not keep a splice either, as a leftover one could cut it again.
    EXPECT_EQ(lowerObject.GetComponent<SpliceBody>(), nullptr);
    EXPECT_EQ(chest.GetComponent<HingeJoint2D>(), nullptr);  // its joint to the legs went with the lower half
    auto* lowerJoint = lowerObject.GetComponent<HingeJoint2D>();
    ASSERT_NE(lowerJoint, nullptr);
    EXPECT_EQ(lowerJoint->ConnectedBody(), legs);
    const BoxCollider2D* upperBox = chest.GetComponent<BoxCollider2D>();
    const BoxCollider2D* lowerBox = lowerObject.GetComponent<BoxCollider2D>();
    // The torso's box covered -1..1. Cut at 0 it leaves 0..1 above and -1..0 below, hence centres
    // 0.5 and -0.5 and size 1.
    EXPECT_NEAR(upperBox->Offset().y, 0.5f, 1e-5f);
    EXPECT_NEAR(upperBox->Size().y, 1.0f, 1e-5f);
    EXPECT_NEAR(lowerBox->Offset().y, -0.5f, 1e-5f);
    EXPECT_NEAR(lowerBox->Size().y, 1.0f, 1e-5f);
    const BoxCollider2D* lowerTrigger = lowerChest->GetGameObject().GetComponent<BoxCollider2D>();
    ASSERT_NE(lowerTrigger, nullptr);
    EXPECT_NEAR(lowerTrigger->Offset().y, -0.5f, 1e-5f);
    EXPECT_NEAR(chestTrigger->Offset().y, 0.5f, 1e-5f);

    Step(15);
    // Pushed apart, each half carrying its own neighbour.
    EXPECT_GT(torso->Position().y - lower->Position().y, 0.4f);
    // The neck was pinned at world y 2.5 - 0.25 = 2.25 with the torso's centre at 1, which makes
    // the anchor 1.25 in torso space. The hips were pinned at the torso's lower end, -1, and the
    // lower object keeps the same local coordinates.
    EXPECT_LT(Vector2::Distance(neck->WorldAnchor(), torso->GetTransform().TransformPoint({0, 1.25f})), 0.1f);
    EXPECT_LT(Vector2::Distance(hips->WorldAnchor(), lower->GetTransform().TransformPoint({0, -1})), 0.1f);
}

}  // namespace
}  // namespace dh::test
