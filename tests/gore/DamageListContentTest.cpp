/*
 * Checks the damage lists in the asset folder against the textures they refer to. The lists are
 * found by file name and loaded through AssetStore, so a new list is covered without a change
 * here. One test reads the alpha under each wound, on the source and on the skins; the other runs
 * the loading steps, compares a pixel before and after the wound, and measures how much of the
 * shared sprite cache the lists take together.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "gore/sprites/ListDamagesSprites.h"
#include "gore/sprites/SpriteWithDamage.h"
#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/render/Texture2D.h"
#include "tests/gore/GoreFixture.h"

namespace dh::test {
namespace {

class NoProgress : public ILoadingScreen {
public:
    void SetProgressText(const std::string&) override {}
};

// The shipped damage lists of the zombie kinds, checked against the generated art.
class DamageListContentTest : public GoreFixture {
protected:
    static std::vector<std::string> ListNames() {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(Application::AssetsPath()) / "data")) {
            const std::string stem = entry.path().stem().string();
            // Finding the prefix at position 0 means the name starts with it. The extension is
            // dropped, so damages_x with any extension becomes data/damages_x, the form
            // AssetStore::Load is given.
            if (stem.rfind("damages_", 0) == 0) names.push_back("data/" + stem);
        }
        return names;
    }

    // Alpha of the pixel at a decal position, counted from the top as the stamp counts it.
    static float AlphaAt(const Sprite& sprite, Vector2 at) {
        const Texture2D* texture = sprite.GetTexture();
        // Textures count rows from the bottom, so in one 64 pixels high a position with y 10 reads
        // row 54. The casts drop any fraction.
        return texture->GetPixel(static_cast<int>(at.x), texture->Height() - static_cast<int>(at.y)).a;
    }
};

TEST_F(DamageListContentTest, EveryWoundSitsOnTheBodyOfTheSourceAndOfEverySkin) {
    const std::vector<std::string> names = ListNames();
    // Without this an empty folder would let the loop pass with nothing checked.
    ASSERT_GE(names.size(), 26u);  // four kinds, one list per body part
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto* list = AssetStore::Load<ListDamagesSprites>(name);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->spriteSource);
        ASSERT_FALSE(list->damages.empty());
        EXPECT_EQ(list->skins.size(), 2u);
        for (const ParametersDamageSprites& damage : list->damages) {
            SCOPED_TRACE(damage.idDamage);
            EXPECT_TRUE(damage.blood);
            EXPECT_GT(AlphaAt(*list->spriteSource, damage.positionPixels), 0.5f);
            for (const Ref<Sprite>& skin : list->skins) {
                ASSERT_TRUE(skin);
                // Converts the position from the source's texture to the skin's. Getting the same
                // numbers back shows that no rescaling took place.
                const Vector2 at = damage.GetPosition(*list->spriteSource->GetTexture(), *skin->GetTexture());
                EXPECT_EQ(at.x, damage.positionPixels.x);  // skins share the layout
                EXPECT_EQ(at.y, damage.positionPixels.y);
                EXPECT_GT(AlphaAt(*skin, at), 0.5f) << skin->Name();
            }
        }
    }
    // Loading must not log anything at all, not even a warning.
    EXPECT_TRUE(log->Messages().empty());
}

TEST_F(DamageListContentTest, PreparedCopiesCarryTheWoundAndLeaveHalfTheCacheForCutBodies) {
    NoProgress progress;
    for (const std::string& name : ListNames()) {
        auto* list = AssetStore::Load<ListDamagesSprites>(name);
        ASSERT_NE(list, nullptr) << name;
        list->OnStartLoad(progress);
        // Each call does part of the work and returns true once the list is finished; the lookup
        // below depends on that.
        while (!list->OnStepLoad(progress)) {
        }
        Sprite* source = list->spriteSource.Get();
        const ParametersDamageSprites& first = list->damages.front();
        Sprite* damaged = list->GetSprite(source, first.idDamage);
        // If the source itself came back, the two reads below would compare a pixel with itself.
        ASSERT_NE(damaged, source) << name;
        const Vector2 at = first.positionPixels;
        const Color before = source->GetTexture()->GetPixel(static_cast<int>(at.x),
                                                            source->GetTexture()->Height() - static_cast<int>(at.y));
        const Color after = damaged->GetTexture()->GetPixel(static_cast<int>(at.x),
                                                            damaged->GetTexture()->Height() - static_cast<int>(at.y));
        EXPECT_NE(before, after) << name;
    }
    // Checked after the loop because the copies of all the lists add up in one static cache.
    EXPECT_LE(SpriteWithDamage::sprites.size(), static_cast<std::size_t>(SpriteWithDamage::maxSprites / 2));
    EXPECT_FALSE(log->Contains("Превышение"));
}

}  // namespace
}  // namespace dh::test
