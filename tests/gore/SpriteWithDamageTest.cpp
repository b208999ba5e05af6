/*
 * Checks the static cache of damaged sprite copies. Creating a damage copies the source sprite,
 * lets a callback draw on the copy, and then does the same for each combination already cached in
 * that group, so a later lookup can find the sprite showing one more damage. Lookups work from a
 * source or from a copy and return the sprite they were given when nothing fits. The cache has a
 * fixed limit, and entries keep their creation order, which the tests rely on when they index it.
 */
#include <string>
#include <vector>

#include "gore/sprites/SpriteWithDamage.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

class SpriteWithDamageTest : public GoreFixture {
protected:
    // Records which damages were drawn into which copy, by writing nothing.
    SpriteWithDamage::Method Draw(std::vector<std::string>* drawn, const std::string& id) {
        // The texture's name shows which copy was passed in. The lambda keeps a bare pointer, so
        // the vector must outlive the calls.
        return [drawn, id](Texture2D& t, Vector2) { drawn->push_back(t.Name() + "+" + id); };
    }
    // Returns the damage lists in cache order, one string such as [A][B] for each entry.
    static std::vector<std::string> Lists() {
        std::vector<std::string> out;
        for (const ObjectDamage& d : SpriteWithDamage::sprites) out.push_back(d.GetListID());
        return out;
    }
};

TEST_F(SpriteWithDamageTest, ThreeDamagesOfOneGroupGiveEveryCombinationInCreationOrder) {
    Sprite* arm = MakeSprite(8, 8, "arm");
    std::vector<std::string> drawn;
    for (const char* id : {"A", "B", "C"}) EXPECT_TRUE(SpriteWithDamage::Create(arm, "g", id, Draw(&drawn, id), {}));
    // Each new damage is applied to the source first and then to the entries before it in order,
    // so C adds C, AC, BC and ABC. Three damages give 2 * 2 * 2 - 1 = 7 entries.
    EXPECT_EQ(Lists(), (std::vector<std::string>{"[A]", "[B]", "[A][B]", "[C]", "[A][C]", "[B][C]", "[A][B][C]"}));
    for (const ObjectDamage& d : SpriteWithDamage::sprites) {
        EXPECT_EQ(d.sourceSprite(), arm);
        ASSERT_NE(d.sprite(), nullptr);
        EXPECT_NE(d.sprite(), arm);
    }
    // A+B was copied from the A copy, so it carries A's drawing as well.
    EXPECT_EQ(drawn, (std::vector<std::string>{"1.arm+A", "2.arm+B", "3.1.arm+B", "4.arm+C", "5.1.arm+C", "6.2.arm+C",
                                               "7.3.1.arm+C"}));
    // A damage already present for this sprite and group is refused, and the cache does not grow.
    EXPECT_FALSE(SpriteWithDamage::Create(arm, "g", "A", Draw(&drawn, "A"), {}));
    EXPECT_EQ(SpriteWithDamage::sprites.size(), 7u);
}

TEST_F(SpriteWithDamageTest, LookupsAddOneDamageToWhatTheSpriteAlreadyShows) {
    Sprite* arm = MakeSprite(8, 8, "arm");
    for (const char* id : {"A", "B", "C"}) SpriteWithDamage::Create(arm, "g", id, nullptr, {});
    // By index the cache holds A, B, AB, C, AC, BC, ABC; the numbers below depend on that order.
    const auto& s = SpriteWithDamage::sprites;
    Sprite* a = s[0].sprite();
    EXPECT_EQ(SpriteWithDamage::GetSprite(arm, "A", "g"), a);
    EXPECT_EQ(SpriteWithDamage::GetSprite(a, "C", "g"), s[4].sprite());  // A+C, not A+B+C
    EXPECT_EQ(SpriteWithDamage::GetSprite(a, "A", "g"), a);              // already there
    EXPECT_EQ(SpriteWithDamage::GetSprite(s[2].sprite(), "C", "g"), s[6].sprite());
    // An unknown damage, or a known one under another group, gives back the sprite passed in, so
    // callers get something to show.
    EXPECT_EQ(SpriteWithDamage::GetSprite(a, "Z", "g"), a);
    EXPECT_EQ(SpriteWithDamage::GetSprite(arm, "A", "other"), arm);
    EXPECT_EQ(SpriteWithDamage::GetSourceSprite(s[6].sprite()), arm);
    EXPECT_EQ(SpriteWithDamage::GetSourceSprite(arm), arm);
    EXPECT_EQ(SpriteWithDamage::GetDamage(s[3].sprite()), &s[3]);
    EXPECT_EQ(SpriteWithDamage::GetDamage(arm), nullptr);
}

TEST_F(SpriteWithDamageTest, CopiesAreNamedCountedAndKeepPivotAndScale) {
    Texture2D* texture = MakeTexture(20, 10, Color::Red(), "leg");
    // Set explicitly so that the check on the copy proves the filter mode is carried over.
    texture->filterMode = FilterMode::Point;
    Sprite* leg = MakeSprite(texture, "leg", {0.25f, 0.5f}, 50.0f);
    Sprite* copy = SpriteWithDamage::CopySprite(*leg);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "1.leg");
    EXPECT_EQ(copy->GetTexture()->Name(), "1.leg");
    // The counter holds the number for the next copy: the first one took 1 and left 2.
    EXPECT_EQ(SpriteWithDamage::numCopySprite, 2);
    // The pivot was given as a fraction and reads back in pixels: 0.25 * 20 = 5 and 0.5 * 10 = 5.
    EXPECT_EQ(copy->Pivot(), Vector2(5, 5));
    EXPECT_FLOAT_EQ(copy->PixelsPerUnit(), 50.0f);
    EXPECT_TRUE(copy->GetTexture()->MipMapped());
    EXPECT_EQ(copy->GetTexture()->filterMode, FilterMode::Point);
    EXPECT_EQ(copy->GetTexture()->GetPixel(3, 3), Color::Red());
    EXPECT_NE(copy->GetTexture(), texture);
    // The position counts from the pivot: 5 + 0.1 * 50 = 10 across, and 5 + 0 = 5 up.
    EXPECT_EQ(SpriteWithDamage::PositionToPixels({0.1f, 0.0f}, *leg), Vector2(10, 5));
}

TEST_F(SpriteWithDamageTest, TextureCopiesAreNamedAfterTheirSourceAndFoundFromIt) {
    Texture2D* skin = MakeTexture(4, 4, Color::White(), "skin");
    // A null draw method is accepted; the copy is made all the same.
    ASSERT_TRUE(SpriteWithDamage::Create(skin, "g", "cut", nullptr, {}));
    Texture2D* copy = SpriteWithDamage::sprites[0].texture();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "d.skin");
    EXPECT_EQ(SpriteWithDamage::GetTexture(skin, "cut", "g"), copy);
    EXPECT_EQ(SpriteWithDamage::GetSourceTexture(copy), skin);
    // Unlike GetSourceSprite, which returns an undamaged sprite itself, this returns null for a
    // texture that is not a copy.
    EXPECT_EQ(SpriteWithDamage::GetSourceTexture(skin), nullptr);
}

TEST_F(SpriteWithDamageTest, AFullCacheWarnsDropsTheEntryAndLookupsFallBackToTheSprite) {
    Sprite* arm = MakeSprite(2, 2, "arm");
    // The fillers name the sprite as its own copy, so no textures are made, and their differing
    // ids keep them from being duplicates.
    for (int i = 0; i < SpriteWithDamage::maxSprites; ++i)
        ASSERT_TRUE(SpriteWithDamage::AddDamage(ObjectDamage(arm, arm, "filler", std::to_string(i))));
    Sprite* head = MakeSprite(2, 2, "head");
    SpriteWithDamage::Create(head, "g", "A", nullptr, {});
    // The limit is spelled out here and in the message, while the loop uses maxSprites; a new
    // limit has to be changed in all of them.
    EXPECT_EQ(SpriteWithDamage::sprites.size(), 512u);
    EXPECT_TRUE(log->Contains(
        LogLevel::Warning, "SpriteWithDamage: Превышение кол-ва спрайтов;\n Кол-во спрайтов должно быть меньше 512"));
    EXPECT_EQ(SpriteWithDamage::GetSprite(head, "A", "g"), head);
}

TEST_F(SpriteWithDamageTest, ASpriteWithoutTextureIsRefusedWithAMessage) {
    Sprite* lost = MakeSprite(nullptr, "lost");
    bool drawn = false;
    EXPECT_FALSE(SpriteWithDamage::Create(lost, "g", "A", [&](Texture2D&, Vector2) { drawn = true; }, {}));
    // The refusal comes before the callback, so nothing is drawn.
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(SpriteWithDamage::sprites.empty());
    EXPECT_EQ(SpriteWithDamage::CopySprite(*lost), nullptr);
    EXPECT_FALSE(log->Messages().empty());
    // Create also accepts textures, so the cast is needed to choose the sprite overload for a null
    // pointer.
    EXPECT_FALSE(SpriteWithDamage::Create(static_cast<Sprite*>(nullptr), "g", "A", nullptr, {}));
}

}  // namespace
}  // namespace dh::test
