/*
 * Checks the geometry that an Image derives from its sprite, without drawing anything: native
 * size, the part of the rectangle it covers, and the pieces of a sliced image with their texture
 * coordinates. MakeImage builds the texture, sprite and image, and the tests then alter sprite or
 * image and ask again, since the results are worked out from the current settings. One test reads
 * the settings from scene data instead.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiFixture.h"

namespace dh::test {
namespace {

class ImageTest : public UiFixture {
protected:
    // Gives the image a 10 x 10 rectangle whatever the texture size, so a different size later
    // must come from the test or from SetNativeSize.
    Image* MakeImage(Vector2 textureSize, float pixelsPerUnit) {
        texture = std::make_unique<Texture2D>(static_cast<int>(textureSize.x), static_cast<int>(textureSize.y));
        sprite = std::make_unique<Sprite>(texture.get(), Vector2{0.5f, 0.5f}, pixelsPerUnit);
        GameObject* o = MakeRect(MakeCanvas(), "Icon", {0, 0, 10, 10});
        auto* image = o->AddComponent<Image>();
        image->sprite = sprite.get();
        return image;
    }

    // Owns what the image and sprite refer to by raw pointer, and the next MakeImage call replaces
    // both. Declared before the sprite, the texture is destroyed after it.
    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Sprite> sprite;
};

TEST_F(ImageTest, NativeSizeFollowsTheSpritePixelsAndPixelsPerUnit) {
    struct Case {
        float ppu;
        Vector2 expected;
    };
    // Native size is pixels * 100 / pixels per unit, so 64 x 32 at 200 gives 32 x 16.
    for (const Case c : {Case{100, {64, 32}}, Case{200, {32, 16}}, Case{50, {128, 64}}}) {
        Image* image = MakeImage({64, 32}, c.ppu);
        image->SetNativeSize();
        EXPECT_EQ(image->rectTransform().sizeDelta, c.expected) << "ppu " << c.ppu;
        EXPECT_EQ(image->CanvasRect().size(), c.expected);
    }
}

TEST_F(ImageTest, NativeSizeWithoutASpriteKeepsTheRectangle) {
    Image* image = MakeImage({64, 32}, 100);
    image->sprite = nullptr;
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().sizeDelta, (Vector2{10, 10}));
}

TEST_F(ImageTest, FilledAndAspectPreservingImagesCoverPartOfTheirRectangle) {
    Image* image = MakeImage({64, 32}, 100);
    image->rectTransform().sizeDelta = {40, 40};
    image->preserveAspect = true;
    // A 2:1 sprite in a 40 x 40 square is 40 wide and 20 high, centred with 10 units free above
    // and below.
    EXPECT_EQ(image->DrawRect(), (Rect{0, 10, 40, 20}));
    image->preserveAspect = false;
    image->type = Image::Type::Filled;
    image->fillAmount = 0.25f;
    EXPECT_EQ(image->DrawRect(), (Rect{0, 0, 10, 40}));
    // The texture is cut by the same share as the rectangle, so a partial fill is not squeezed.
    EXPECT_EQ(image->UvRect(), (Rect{0, 0, 0.25f, 1}));
    image->fillMethod = Image::FillMethod::Vertical;
    // Amounts above 1 count as a full image.
    image->fillAmount = 2.0f;
    EXPECT_EQ(image->DrawRect(), (Rect{0, 0, 40, 40}));
}

TEST_F(ImageTest, SlicedImageKeepsItsBorderAndStretchesTheRest) {
    Image* image = MakeImage({20, 10}, 50);  // two canvas units per texture pixel
    sprite->border = {2, 1, 4, 3};           // left, bottom, right, top
    image->rectTransform().sizeDelta = {100, 40};
    image->type = Image::Type::Sliced;
    image->preserveAspect = true;  // no effect on a sliced image
    EXPECT_EQ(image->DrawRect(), (Rect{0, 0, 100, 40}));
    const std::vector<Image::Piece> pieces = image->Pieces();
    ASSERT_EQ(pieces.size(), 9u);
    // Borders are 4, 2, 8 and 6 units, so columns break at x 4 and 92, rows at y 2 and 34. In the
    // texture the breaks are pixels over size: 2 / 20 = 0.1 and 16 / 20 = 0.8 across, 1 / 10 = 0.1
    // and 7 / 10 = 0.7 up.
    EXPECT_EQ(pieces[0].rect, (Rect{0, 0, 4, 2}));  // lower left corner
    EXPECT_EQ(pieces[0].uv, Rect::MinMax({0, 0}, {0.1f, 0.1f}));
    EXPECT_EQ(pieces[4].rect, Rect::MinMax({4, 2}, {92, 34}));  // centre
    EXPECT_EQ(pieces[4].uv, Rect::MinMax({0.1f, 0.1f}, {0.8f, 0.7f}));
    EXPECT_EQ(pieces[8].rect, Rect::MinMax({92, 34}, {100, 40}));  // upper right corner
    EXPECT_EQ(pieces[8].uv, Rect::MinMax({0.8f, 0.7f}, {1, 1}));

    image->fillCenter = false;
    for (const Image::Piece& p : image->Pieces()) EXPECT_NE(p.rect, pieces[4].rect);
    EXPECT_EQ(image->Pieces().size(), 8u);
}

TEST_F(ImageTest, SceneDataSetsTheImageTypeByNumber) {
    struct Case {
        int number;
        Image::Type type;
    };
    for (const Case c : {Case{0, Image::Type::Simple}, Case{1, Image::Type::Filled}, Case{2, Image::Type::Sliced}}) {
        // The inner double braces matter: nlohmann makes an object only from a list of pairs that
        // start with a string.
        const nlohmann::json data = {
            {"name", "Panel"},
            {"components",
             {{{"type", "RectTransform"}}, {{"type", "Image"}, {"imageType", c.number}, {"fillCenter", false}}}}};
        GameObject* o = world->CreateFromJson(data, "panel.json");
        ASSERT_NE(o, nullptr);
        const auto* image = o->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->type, c.type) << c.number;
        EXPECT_FALSE(image->fillCenter);
    }
}

TEST_F(ImageTest, SlicedImageSmallerThanItsBorderSharesItBetweenTheSides) {
    Image* image = MakeImage({20, 10}, 100);
    sprite->border = {6, 0, 2, 0};
    // The borders want 6 + 2 units but only 4 exist, so both are halved to 3 and 1. Texture
    // coordinates keep the full border: the right piece still starts at 18 / 20 = 0.9.
    image->rectTransform().sizeDelta = {4, 10};
    image->type = Image::Type::Sliced;
    const std::vector<Image::Piece> pieces = image->Pieces();
    ASSERT_EQ(pieces.size(), 2u) << "no room for the middle column";
    EXPECT_EQ(pieces[0].rect, (Rect{0, 0, 3, 10}));
    EXPECT_EQ(pieces[1].rect, (Rect{3, 0, 1, 10}));
    EXPECT_EQ(pieces[1].uv, Rect::MinMax({0.9f, 0}, {1, 1}));
}

TEST_F(ImageTest, SlicedWithoutBorderOrSpriteIsOneQuad) {
    Image* image = MakeImage({20, 10}, 100);
    image->type = Image::Type::Sliced;
    ASSERT_EQ(image->Pieces().size(), 1u);
    EXPECT_EQ(image->Pieces()[0].uv, (Rect{0, 0, 1, 1}));
    image->sprite = nullptr;
    // A missing sprite still gives one piece, covering the whole rectangle.
    ASSERT_EQ(image->Pieces().size(), 1u);
    EXPECT_EQ(image->Pieces()[0].rect, (Rect{0, 0, 10, 10}));
}

}  // namespace
}  // namespace dh::test
