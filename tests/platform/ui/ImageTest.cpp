#include <memory>

#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiFixture.h"

namespace dh::test {
namespace {

class ImageTest : public UiFixture {
protected:
    Image* MakeImage(Vector2 textureSize, float pixelsPerUnit) {
        texture = std::make_unique<Texture2D>(static_cast<int>(textureSize.x), static_cast<int>(textureSize.y));
        sprite = std::make_unique<Sprite>(texture.get(), Vector2{0.5f, 0.5f}, pixelsPerUnit);
        GameObject* o = MakeRect(MakeCanvas(), "Icon", {0, 0, 10, 10});
        auto* image = o->AddComponent<Image>();
        image->sprite = sprite.get();
        return image;
    }

    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Sprite> sprite;
};

TEST_F(ImageTest, NativeSizeFollowsTheSpritePixelsAndPixelsPerUnit) {
    struct Case { float ppu; Vector2 expected; };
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
    EXPECT_EQ(image->DrawRect(), (Rect{0, 10, 40, 20}));
    image->preserveAspect = false;
    image->type = Image::Type::Filled;
    image->fillAmount = 0.25f;
    EXPECT_EQ(image->DrawRect(), (Rect{0, 0, 10, 40}));
    EXPECT_EQ(image->UvRect(), (Rect{0, 0, 0.25f, 1}));
    image->fillMethod = Image::FillMethod::Vertical;
    image->fillAmount = 2.0f;
    EXPECT_EQ(image->DrawRect(), (Rect{0, 0, 40, 40}));
}

}  // namespace
}  // namespace dh::test
