/*
 * Checks how RectTransform turns anchors, pivot, anchored position and size delta into rectangles,
 * and how CanvasScaler relates canvas units to screen pixels. UiFixture supplies a 1600 x 1200
 * screen and a canvas with an 800 x 600 reference, so tests that leave the screen alone work at
 * scale 2. Rectangles are read straight after fields or the screen size change, with no world step
 * between, so the layout has to follow the current values. Coordinates grow to the right and
 * upwards from the lower left corner.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace dh::test {
namespace {

class RectLayoutTest : public UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected) {
    // Layout multiplies and adds floats, so a thousandth of a unit is allowed on each component
    // instead of exact equality.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // in a 800 x 600 canvas
};

TEST_F(RectLayoutTest, AnchorsAndPivotPlaceTheRectangleInItsCanvas) {
    // A rectangle's size is the span between its anchors plus sizeDelta, and its pivot lies at the
    // anchor point plus anchoredPosition. For the upper right case the pivot is at (800 - 10, 600
    // - 20) = (790, 580), and taking off the full size of 100 x 50 gives the corner (690, 530).
    // For the stretched case the size is 800 - 20 by 600 - 40, and half of it taken from the
    // centre (400, 300) leaves the corner (10, 20).
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"upper right corner, pivot at its own corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {690, 530, 100, 50}},
        {"lower left, offset", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}, {30, 40, 10, 10}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {"top bar stretched horizontally", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 540, 800, 60}},
        {"pivot shifts a fixed-size box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {400, 250, 100, 50}},
    };
    GameObject* c = MakeCanvas();
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The rectangles of earlier cases stay on the canvas as siblings; each one is placed from
        // its parent alone, so they don't disturb later cases.
        GameObject* o = GameObject::Create(tc.what, &c->GetTransform());
        auto* r = o->AddComponent<RectTransform>();
        r->anchorMin = tc.anchorMin;
        r->anchorMax = tc.anchorMax;
        r->pivot = tc.pivot;
        r->anchoredPosition = tc.anchoredPosition;
        r->sizeDelta = tc.sizeDelta;
        ExpectRect(r->CanvasRect(), tc.expected);
        // 1600 / 800 and 1200 / 600 both give 2, so position and size double on the way to pixels.
        ExpectRect(r->ScreenRect(),
                   {tc.expected.x * 2, tc.expected.y * 2, tc.expected.width * 2, tc.expected.height * 2});
    }
}

// The button hangs on the right edge of a bar that hangs on the top edge, so its place depends on
// both canvas dimensions through two levels of parents. At 800 x 600 the bar covers y 500 to 600;
// the button's pivot is at (800 - 10, 550), and taking off 80 and half of 40 gives (710, 530).
TEST_F(RectLayoutTest, TwoScreenSizesKeepTheLayoutOfTheReferenceResolution) {
    GameObject* c = MakeCanvas();
    GameObject* bar = GameObject::Create("Bar", &c->GetTransform());
    auto* barRect = bar->AddComponent<RectTransform>();
    barRect->anchorMin = {0, 1};
    barRect->anchorMax = {1, 1};
    barRect->pivot = {0.5f, 1};
    barRect->sizeDelta = {0, 100};
    GameObject* button = GameObject::Create("Button", &bar->GetTransform());
    auto* buttonRect = button->AddComponent<RectTransform>();
    buttonRect->anchorMin = buttonRect->anchorMax = buttonRect->pivot = {1, 0.5f};
    buttonRect->anchoredPosition = {-10, 0};
    buttonRect->sizeDelta = {80, 40};

    // Same aspect as the reference: a uniform scale of 2.
    Screen::SetSize(1600, 1200);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    ExpectRect(buttonRect->CanvasRect(), {710, 530, 80, 40});
    ExpectRect(buttonRect->ScreenRect(), {1420, 1060, 160, 80});

    // A wider screen matched on width: scale 1.6, the canvas grows taller (1200 x 1000 px -> 800 x 625).
    Screen::SetSize(1280, 1000);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.6f);
    EXPECT_NEAR(canvas->Size().y, 625.0f, 1e-3f);
    // The canvas is now 625 high, so the bar covers 525 to 625 and the button's middle moves up to
    // 575, its lower edge to 555. The width is still 800, which keeps x at 710.
    ExpectRect(buttonRect->CanvasRect(), {710, 555, 80, 40});
    ExpectRect(buttonRect->ScreenRect(), {1136, 888, 128, 64});

    // Matched on height instead: scale 1000/600, the canvas is 768 wide.
    c->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(canvas->ScaleFactor(), 1000.0f / 600.0f, 1e-4f);
    // With the height held at 600, y returns to 530, while x follows the narrower canvas: 768 - 10
    // - 80 = 678.
    ExpectRect(buttonRect->CanvasRect(), {678, 530, 80, 40});
}

// The width and height ratios are blended as powers of two: half of log2(4) plus half of log2(1)
// is 1, and 2^1 = 2. A plain average of 4 and 1 would give 2.5 and fail here.
TEST_F(RectLayoutTest, ScaleWidthAndHeightBlendLogarithmically) {
    MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    Screen::SetSize(3200, 600);  // width x4, height x1 -> sqrt(4) = 2
    EXPECT_NEAR(canvas->ScaleFactor(), 2.0f, 1e-4f);
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.5f;
    // In constant pixel size mode the scaler's own factor is used, and the 3200 x 600 screen no
    // longer counts.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
}

// MakeRect puts the pivot at the lower left corner, so doubling the panel leaves (100, 100) fixed
// and only stretches it up and right; a centred pivot would move the corner to (0, 50). The
// child's offset and size are both doubled: 100 + 2 * 10 = 120 and 2 * 20 = 40.
TEST_F(RectLayoutTest, LocalScaleScalesAboutThePivotAndReachesChildren) {
    GameObject* c = MakeCanvas();
    GameObject* panel = MakeRect(c, "Panel", {100, 100, 200, 100});
    panel->GetTransform().SetLocalScale({2, 2});
    GameObject* child = MakeRect(panel, "Child", {10, 10, 20, 20});
    ExpectRect(RectTransform::CanvasRectOf(*panel), {100, 100, 400, 200});
    ExpectRect(RectTransform::CanvasRectOf(*child), {120, 120, 40, 40});
}

TEST_F(RectLayoutTest, SizeWithCurrentAnchorsAccountsForStretching) {
    GameObject* c = MakeCanvas();
    auto& r = RectTransform::Of(*GameObject::Create("Column", &c->GetTransform()));
    r.anchorMin = {0.25f, 0};
    r.anchorMax = {0.75f, 1};
    // The anchors already span half the width, 400, and the full height, 600. To reach the
    // requested size the method has to store the difference in sizeDelta: 300 - 400 = -100 and 100
    // - 600 = -500.
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_NEAR(r.rect().width, 300, 1e-3f);
    EXPECT_NEAR(r.rect().height, 100, 1e-3f);
    EXPECT_NEAR(r.sizeDelta.x, -100, 1e-3f);
    EXPECT_NEAR(r.sizeDelta.y, -500, 1e-3f);
}

}  // namespace
}  // namespace dh::test
