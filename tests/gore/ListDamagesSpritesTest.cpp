/*
 * Exercises ListDamagesSprites, which stamps hole damages into copies of a source sprite and its
 * skins and files the copies in the static SpriteWithDamage::sprites. The fixture prepares an arm
 * sprite with damages A and B; tests that load the list then fetch copies with GetSprite, count
 * registry entries and read pixel alpha. OnStartLoad comes first, then OnStepLoad is called until
 * it returns true. Because the registry is static, the expected counts assume that it starts
 * empty.
 */
#include <string>
#include <vector>

#include "gore/sprites/ListDamagesSprites.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

// Keeps the texts in call order, so a test can check both how many reports came and what they
// said.
class Progress : public ILoadingScreen {
public:
    std::vector<std::string> texts;
    void SetProgressText(const std::string& text) override { texts.push_back(text); }
};

class ListDamagesSpritesTest : public GoreFixture {
protected:
    void SetUp() override {
        GoreFixture::SetUp();
        list.spriteSource = MakeSprite(MakeTexture(16, 32, Color::White(), "arm"), "arm");
        list.group = "arm";
        hole = MakeSprite(MakeTexture(4, 4, Color::Black(), "hole"), "hole");
        ParametersDamageSprites a;
        a.idDamage = "A";
        a.hole = hole;
        a.positionPixels = {8, 8};
        ParametersDamageSprites b = a;
        b.idDamage = "B";
        b.positionPixels = {4, 20};
        list.damages = {a, b};
    }

    // The loop body is empty because the step in the condition does the work. A list that never
    // returned true would hang the test here.
    void Load() {
        list.OnStartLoad(progress);
        while (!list.OnStepLoad(progress)) {
        }
    }

    ListDamagesSprites list;
    Sprite* hole = nullptr;
    Progress progress;
};

// Two sprites and two damages give six entries: the first step adds A to the source and the skin,
// the second adds B and A+B to both, 2 + 4 = 6. The step that handles the last damage already
// returns true.
TEST_F(ListDamagesSpritesTest, LoadingPreparesOneDamagePerStepForTheSourceAndEverySkin) {
    Sprite* skin = MakeSprite(MakeTexture(8, 16, Color::White(), "armSkin"), "armSkin");
    list.skins = {Ref<Sprite>(skin)};
    list.OnStartLoad(progress);
    EXPECT_EQ(list.current, 0);
    // The starting angle is not one fixed value, so its grid and upper bound are checked: a
    // multiple of 15, at most 135.
    EXPECT_EQ(list.currentAngle % 15, 0);
    EXPECT_LE(list.currentAngle, 135);
    EXPECT_FALSE(list.OnStepLoad(progress));
    EXPECT_EQ(SpriteWithDamage::sprites.size(), 2u);  // A on the source and on the skin
    EXPECT_TRUE(list.OnStepLoad(progress));
    EXPECT_EQ(SpriteWithDamage::sprites.size(), 6u);
    EXPECT_EQ(progress.texts, (std::vector<std::string>{"8 : 8", "4 : 20"}));
    EXPECT_TRUE(list.OnStepLoad(progress));  // done stays done
    // The hole was punched into the copies, not the originals.
    Sprite* damaged = list.GetSprite(list.spriteSource.Get(), "A");
    ASSERT_NE(damaged, list.spriteSource.Get());
    // Damage positions count y down from the top while GetPixel counts up from the bottom, so (8,
    // 8) is read at row 32 - 8 = 24.
    EXPECT_EQ(list.spriteSource->GetTexture()->GetPixel(8, 32 - 8).a, 1.0f);
    EXPECT_EQ(damaged->GetTexture()->GetPixel(8, 32 - 8).a, 0.0f);
    // The skin took the damage at the position carried over to its size.
    Sprite* skinDamaged = list.GetSprite(skin, "A");
    ASSERT_NE(skinDamaged, skin);
    // The skin is half as large both ways, so (8, 8) on the source becomes (4, 4) here and is read
    // at row 12.
    EXPECT_EQ(skinDamaged->GetTexture()->GetPixel(4, 16 - 4).a, 0.0f);
}

TEST_F(ListDamagesSpritesTest, AListWithoutDamagesIsDoneAtOnce) {
    ListDamagesSprites empty;
    empty.OnStartLoad(progress);
    EXPECT_TRUE(empty.OnStepLoad(progress));
    EXPECT_TRUE(SpriteWithDamage::sprites.empty());
}

TEST_F(ListDamagesSpritesTest, AMissingSourceTextureOrSkinIsSkippedWithoutACrash) {
    list.spriteSource = MakeSprite(nullptr, "lost");
    list.skins = {Ref<Sprite>(), Ref<Sprite>(MakeSprite(nullptr, "lostSkin"))};
    Load();
    EXPECT_TRUE(SpriteWithDamage::sprites.empty());
    // Progress is reported for both damages even though no sprite could take them.
    EXPECT_EQ(progress.texts.size(), 2u);
}

TEST_F(ListDamagesSpritesTest, DamagesCombineWithinTheGroupButNotAsSeparateGroups) {
    Load();
    Sprite* source = list.spriteSource.Get();
    Sprite* a = list.GetSprite(source, "A");
    Sprite* ab = list.GetSprite(a, "B");
    EXPECT_NE(ab, a);
    EXPECT_EQ(SpriteWithDamage::GetDamage(ab)->GetListID(), "[A][B]");

    // The first load left A, B and A+B in the static registry; without the reset they would be
    // counted with the second load.
    SpriteWithDamage::Reset();
    list.damageAsGroup = true;
    // The id is put before the group name, so A and B land in separate groups. Asking for B on the
    // A copy then just returns that copy, and no A+B is made.
    EXPECT_EQ(list.GetGroup("A"), "Aarm");
    Load();
    a = list.GetSprite(source, "A");
    ASSERT_NE(a, source);
    EXPECT_EQ(list.GetSprite(a, "B"), a);
    EXPECT_EQ(SpriteWithDamage::sprites.size(), 2u);
}

TEST_F(ListDamagesSpritesTest, UnknownDamagesAndForeignSpritesLeaveTheSpriteUnchanged) {
    Load();
    Sprite* stranger = MakeSprite(4, 4, "stranger");
    EXPECT_EQ(list.GetSprite(stranger, "A"), stranger);
    EXPECT_EQ(list.GetSprite(list.spriteSource.Get(), "Z"), list.spriteSource.Get());
    EXPECT_TRUE(list.IsSprite(list.spriteSource.Get()));
    EXPECT_FALSE(list.IsSprite(stranger));
    EXPECT_EQ(list.GetSpriteName("arm", stranger), list.spriteSource.Get());
    // The second argument is the fallback: an empty or unknown name returns it, a known one
    // ignores it.
    EXPECT_EQ(list.GetSpriteName("", stranger), stranger);
    EXPECT_EQ(list.GetSpriteName("nobody", stranger), stranger);
}

// An 8x2 hole ignores positionPixels: it cuts the middle, (8, 16), while the pixel at (1, 1) from
// the top, row 32 - 1 = 31, stays opaque.
TEST_F(ListDamagesSpritesTest, ANonSquareHoleIsCentredAndUnturned) {
    Sprite* cut = MakeSprite(MakeTexture(8, 2, Color::Black(), "cut"), "cut");
    list.damages.resize(1);
    list.damages[0].hole = cut;
    list.damages[0].positionPixels = {1, 1};
    Load();
    EXPECT_EQ(list.currentAngle, 0);
    const Texture2D* t = list.GetSprite(list.spriteSource.Get(), "A")->GetTexture();
    EXPECT_EQ(t->GetPixel(8, 16).a, 0.0f);  // the centre of the 16x32 texture
    EXPECT_EQ(t->GetPixel(1, 31).a, 1.0f);
}

TEST_F(ListDamagesSpritesTest, PositionsCarryOverToOtherSizesAndCanSlideToTheEdge) {
    Texture2D* from = MakeTexture(16, 32, Color::White());
    Texture2D* to = MakeTexture(8, 8, Color::Clear());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 7; ++x) to->SetPixel(x, y, Color::White());
    ParametersDamageSprites p;
    p.positionPixels = {11, 17};
    // Scaled by 8/16 and 8/32 the position is (5.5, 4.25), and the fractions are dropped.
    EXPECT_EQ(p.GetPosition(*from, *to), Vector2(5, 4));
    p.slideToEdge = true;
    EXPECT_EQ(p.GetPosition(*from, *to), Vector2(5, 4));
    p.positionPixels = {6, 16};
    EXPECT_EQ(p.GetPosition(*from, *to), Vector2(0, 4));  // out to the left edge
    p.positionPixels = {10, 16};
    p.slideToEdge = false;
    EXPECT_EQ(p.GetPosition(*from, *to), Vector2(5, 4));
}

TEST_F(ListDamagesSpritesTest, ParametersFromAnAreaTakeItsCentreInPixelsOfTheRenderersSprite) {
    GameObject* part = GameObject::Create("Arm");
    // The part stands away from the origin, so a result taken in world units would come out 100
    // pixels off.
    part->GetTransform().SetPosition({1, 1});
    auto* renderer = part->AddComponent<SpriteRenderer>();
    renderer->SetSprite(list.spriteSource.Get());
    AreaDamage* area = MakeArea(part, "arm", 1.0f);
    // At 100 pixels per unit this is (3.125, -6.25) pixels from the sprite's centre (8, 16), which
    // gives (11.125, 9.75).
    area->position = {0.03125f, -0.0625f};
    const ParametersDamageSprites p(*area, *renderer, "A");
    EXPECT_EQ(p.idDamage, "A");
    EXPECT_FALSE(p.IsEmpty());
    EXPECT_FALSE(p.slideToEdge);
    EXPECT_NEAR(p.positionPixels.x, 11.12f, 1e-4f);  // 11.125 floored to hundredths
    EXPECT_NEAR(p.positionPixels.y, 9.75f, 1e-4f);
    EXPECT_TRUE(ParametersDamageSprites().IsEmpty());
}

TEST_F(ListDamagesSpritesTest, ExtraSpritesGetEveryDamageOrTheOneNamed) {
    Sprite* extra = MakeSprite(MakeTexture(16, 32, Color::White(), "extra"), "extra");
    Random::InitState(1);
    list.currentAngle = 0;
    list.CreateDamage(extra, "B");
    EXPECT_EQ(SpriteWithDamage::sprites.size(), 1u);
    EXPECT_EQ(list.currentAngle, 15);
    // B on the plain sprite is already stored, so adding the whole list makes two new entries, not
    // three, and the angle goes on from 15 to 45.
    list.Create(extra);
    EXPECT_EQ(SpriteWithDamage::sprites.size(), 3u);  // B, A, A+B
    EXPECT_EQ(list.currentAngle, 45);
}

}  // namespace
}  // namespace dh::test
