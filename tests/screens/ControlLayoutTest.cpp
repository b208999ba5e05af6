/*
 * Exercises the on-screen control layout from both ends: the editor that moves, scales, saves and
 * resets the buttons, and the level that shows the result. Scenes are built as JSON, with the same
 * two buttons in either case and the editor added on request. The tests drive the editor through
 * pointer events or click callbacks, then read positions from the rectangles or load the level
 * scene. The two scenes share nothing but the values kept in PlayerPrefsFile, under the button
 * names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerTypes.h"
#include "player/TouchButtonPointer.h"
#include "run/PlayerPrefsFile.h"
#include "screens/ScreensTypes.h"
#include "screens/controls/EditorControlls.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

using nlohmann::json;

// Both anchors are the same point, so the size is exactly sizeDelta and the position is an offset
// from that point of the parent. Anchor (1, 0) with offset (-90, 90) puts a button 90 in from the
// right edge and 90 up from the bottom.
json LayoutRect(json pos, json size, json anchor) {
    return {{"type", "RectTransform"},
            {"anchoredPosition", pos},
            {"sizeDelta", size},
            {"anchorMin", anchor},
            {"anchorMax", anchor}};
}

json LayoutTouchButton(const std::string& name, json pos, json anchor) {
    return {
        {"name", name},
        {"components",
         json::array({LayoutRect(pos, {120, 120}, anchor), {{"type", "Image"}}, {{"type", "TouchButtonPointer"}}})}};
}

// Anchored to the middle of the parent, so the three commands at x -150, 0 and 150 stand in a row,
// 50 apart at a width of 100.
json LayoutCommand(const std::string& name, json pos) {
    return {{"name", name},
            {"components",
             json::array({LayoutRect(pos, {100, 40}, {0.5, 0.5}), {{"type", "Image"}}, {{"type", "Button"}}})}};
}

// A level's control set on an 800 x 600 canvas, and, when `editor`, the layout editor
// over it: the kick at the lower right, the left step at the lower left.
json LayoutScene(bool editor) {
    // The paths under "buttons" must match the names of the children below, and the editor lists
    // the same paths. The version equals the editor's, and is the number the reset test stores
    // under versionKey.
    json controls = {
        {"name", "Controls"},
        {"components", json::array({{{"type", "RectTransform"}},
                                    {{"type", "ButtonsControll"},
                                     {"version", 3},
                                     {"buttons", {"Canvas/Controls/Kick", "Canvas/Controls/Move Left"}}}})},
        {"children", json::array({LayoutTouchButton("Kick", {-90, 90}, {1, 0}),
                                  LayoutTouchButton("Move Left", {90, 90}, {0, 0})})}};
    json children = json::array({controls});
    if (editor) {
        // Inactive in the scene and named by areaButton: it is the pattern for the handles that
        // the editor makes for the buttons.
        json handle = {
            {"name", "Handle"},
            {"active", false},
            {"components",
             json::array({{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "TouchButtonPointer"}}})}};
        children.push_back(
            {{"name", "Editor"},
             {"components",
              json::array(
                  {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                   {{"type", "EditorControlls"},
                    {"version", 3},
                    {"canvas", "Canvas"},
                    {"areaButton", "Canvas/Editor/Handle"},
                    {"buttons", {"Canvas/Controls/Kick", "Canvas/Controls/Move Left"}},
                    {"reset", "Canvas/Editor/Reset"},
                    {"resize", "Canvas/Editor/Resize"},
                    {"save", "Canvas/Editor/Save"}}})},
             {"children", json::array({handle, LayoutCommand("Reset", {-150, 0}), LayoutCommand("Resize", {0, 0}),
                                       LayoutCommand("Save", {150, 0})})}});
    }
    json canvas = {{"name", "Canvas"},
                   {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Canvas"}}})},
                   {"children", children}};
    return {{"objects", json::array({canvas})}};
}

class ControlLayoutTest : public WorldFixture {
protected:
    void SetUp() override {
        RegisterPlayerTypes();
        RegisterScreensTypes();
        WorldFixture::SetUp();
        // The fixed size makes canvas offsets and pointer positions predictable: the right edge is
        // at x 800, so offset -90 lies at 710.
        Screen::SetSize(800, 600);
    }
    void Load(bool editor) {
        // ASSERT in a helper leaves only the helper, so a test carries on after a failed load with
        // the failure recorded.
        ASSERT_TRUE(world->LoadSceneFromJson(editor ? "controls" : "level", LayoutScene(editor), "controls.json"));
        Step();
    }
    static GameObject* Find(const std::string& path) { return FindByPath(path); }
    // Dereferences without a check, so the path must name an existing object that has a
    // RectTransform.
    static RectTransform& RectAt(const std::string& path) { return *Find(path)->GetComponent<RectTransform>(); }
    static EditorControlls& Editor() { return *Find("Canvas/Editor")->GetComponent<EditorControlls>(); }
    // Invokes the callback directly, without a pointer event or a look at whether the button is
    // interactable.
    static void Click(const std::string& path) { Find(path)->GetComponent<Button>()->onClick.Invoke(); }
    // Plays one finger, id 1, through press, move and release. The steps between let the world
    // handle the press before the movement, and the movement before the release; the midpoint
    // gives the drag more than one move event.
    void Drag(Vector2 from, Vector2 to) {
        EventSystem::PointerDown(1, from);
        Step();
        EventSystem::PointerMove(1, (from + to) * 0.5f);
        EventSystem::PointerMove(1, to);
        Step();
        EventSystem::PointerUp(1, to);
        Step();
    }
};

TEST_F(ControlLayoutTest, GridSnapsToTheNearestStepAndHalvesToTheEvenOne) {
    // Ties go to the even multiple of the step: 15 is 1.5 steps and becomes 2, so 20, while 25 is
    // 2.5 steps and also becomes 20. Other values go to the nearest step, so -26 gives -30.
    const struct {
        float value, snapped;
    } cases[] = {{15, 20}, {25, 20}, {14, 10}, {-15, -20}, {-26, -30}, {0, 0}, {34.9f, 30}};
    for (const auto& c : cases) EXPECT_EQ(EditorControlls::SnapToGrid(c.value, 10), c.snapped) << c.value;
}

TEST_F(ControlLayoutTest, EveryButtonGetsAHandleThatCarriesItsPicture) {
    Load(true);
    ASSERT_EQ(Editor().areasButtons.size(), 2u);
    // The handle carries the button's name but sits under the editor, with the position and
    // anchors of the button it stands for.
    RectTransform& kickHandle = RectAt("Canvas/Editor/Kick");
    EXPECT_EQ(kickHandle.anchoredPosition, (Vector2{-90, 90}));
    EXPECT_EQ(kickHandle.anchorMin, (Vector2{1, 0}));
    GameObject* picture = Find("Canvas/Editor/Kick/Kick");
    ASSERT_NE(picture, nullptr) << "the button rides under its handle";
    EXPECT_EQ(picture->GetComponent<TouchButtonPointer>(), nullptr) << "only the picture is left of the button";
    // The list is emptied once the handles exist; from then on areasButtons is the one to use.
    EXPECT_TRUE(Editor().buttons.empty());
}

TEST_F(ControlLayoutTest, DraggedAndResizedLayoutSurvivesARestartAndReachesTheLevel) {
    Load(true);
    // The kick's centre sits at (710, 90) on the 800 x 600 screen.
    Drag({712, 92}, {583, 247});
    // The pointer travels (-129, 155), which takes (-90, 90) to (-219, 245), and the grid makes
    // that (-220, 240), the tie at 24.5 steps going to the even 24. Centring on the pointer would
    // have given y 247 and so 250, so this also proves that the grab offset of 2 is kept.
    EXPECT_EQ(RectAt("Canvas/Editor/Kick").anchoredPosition, (Vector2{-220, 240}))
        << "moved by the pointer, on the grid";
    // Releasing the pointer clears the selection, yet the Resize clicks below still take effect.
    EXPECT_EQ(Editor().idSelected, -1);
    Click("Canvas/Editor/Resize");
    Click("Canvas/Editor/Resize");
    Click("Canvas/Editor/Save");

    PlayerPrefsFile::Reset();  // a new process reads the file again
    Load(false);
    EXPECT_EQ(RectAt("Canvas/Controls/Kick").anchoredPosition, (Vector2{-220, 240}));
    // Two clicks from 1.0 pass 1.1 and end at 1.2.
    EXPECT_FLOAT_EQ(RectAt("Canvas/Controls/Kick").GetTransform().LocalScale().x, 1.2f);
    // The button that was not dragged keeps its design position through the save.
    EXPECT_EQ(RectAt("Canvas/Controls/Move Left").anchoredPosition, (Vector2{90, 90}));
}

TEST_F(ControlLayoutTest, ResizeStepsUpAndWrapsPastTheLargest) {
    Load(true);
    // The scale starts at 1.0 and grows by 0.1. After 1.4 it wraps to 0.8 rather than 1.0, so the
    // sizes below the design are reached only by going round.
    const float expected[] = {1.1f, 1.2f, 1.3f, 1.4f, 0.8f, 0.9f};
    for (float scale : expected) {
        Click("Canvas/Editor/Resize");
        EXPECT_FLOAT_EQ(Editor().currentScale, scale);
        EXPECT_FLOAT_EQ(RectAt("Canvas/Editor/Move Left").GetTransform().LocalScale().x, scale);
    }
}

TEST_F(ControlLayoutTest, ResetPutsTheDesignBackAndTheNextLevelKeepsIt) {
    // Stored before the scene loads, because the editor takes the saved layout when it opens. The
    // position lies under the button's name and the scale under that name plus ".scale".
    PlayerPrefsFile::SetInt(EditorControlls::versionKey, 3);
    PlayerPrefsFile::SetVector3("Kick", {-400, 300, 0});
    PlayerPrefsFile::SetFloat("Kick.scale", 1.3f);
    Load(true);
    EXPECT_EQ(RectAt("Canvas/Editor/Kick").anchoredPosition, (Vector2{-400, 300}))
        << "the editor opens on the saved layout";
    Click("Canvas/Editor/Reset");
    EXPECT_EQ(RectAt("Canvas/Editor/Kick").anchoredPosition, (Vector2{-90, 90}));
    EXPECT_FLOAT_EQ(RectAt("Canvas/Editor/Kick").GetTransform().LocalScale().x, 1.0f);
    // Reset removes the stored keys as well as moving the handles. With them gone, the level
    // loaded below falls back to its own design.
    EXPECT_FALSE(PlayerPrefsFile::HasKey(EditorControlls::versionKey));
    EXPECT_FALSE(PlayerPrefsFile::HasKey("Kick"));
    EXPECT_FALSE(PlayerPrefsFile::HasKey("Kick.scale"));
    Load(false);
    EXPECT_EQ(RectAt("Canvas/Controls/Kick").anchoredPosition, (Vector2{-90, 90}));
}

TEST_F(ControlLayoutTest, TheEditorIsQuietAndGivesTheVolumeBack) {
    // Set before loading, since the editor mutes as it opens and must remember the volume it
    // found. Deactivating its object is what brings 0.7 back.
    AudioListener::Volume() = 0.7f;
    Load(true);
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    Find("Canvas/Editor")->SetActive(false);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.7f);
}

}  // namespace
}  // namespace dh::test
