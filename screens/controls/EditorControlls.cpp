/*
 * Lets the player drag and resize the on-screen buttons and saves the layout. Start turns each
 * button into a picture riding on a draggable handle, and from then on the handles in areasButtons
 * carry position, scale and name. A press selects a handle by index and enables the drag
 * component, drag events move it along the grid, and the end of the drag clears the selection.
 * Saving and resetting use the handle's name as the key, so names have to be unique and match
 * DefaultButtonPositions.
 */
#include "screens/controls/EditorControlls.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "player/DefaultButtonPositions.h"
#include "player/TouchButton.h"
#include "player/TouchButtonDrag.h"
#include "player/TouchButtonPointer.h"
#include "run/PlayerPrefsFile.h"
#include "screens/help/SoundMute.h"

namespace dh {

namespace {
constexpr float scaleStep = 0.1f;
constexpr float scaleMax = 1.4f;
constexpr float scaleWrap = 0.8f;
const std::string scaleSuffix = ".scale";

// What makes a level button act; the editor keeps only the pictures.
template <class F>
void ForEachControl(GameObject& button, F f) {
    for (Behaviour* b : button.GetComponents<TouchButtonPointer>()) f(*b);
    for (Behaviour* b : button.GetComponents<TouchButton>()) f(*b);
    for (Behaviour* b : button.GetComponents<Button>()) f(*b);
}
}  // namespace

void EditorControlls::Reflect(TypeBuilder<EditorControlls>& t) {
    t.Field("version", &EditorControlls::version)
        .Field("canvas", &EditorControlls::canvas)
        .Field("canvasRect", &EditorControlls::canvasRect)
        .Field("sizeGrid", &EditorControlls::sizeGrid)
        .Field("areaButton", &EditorControlls::areaButton)
        .Field("buttons", &EditorControlls::buttons)
        .Field("reset", &EditorControlls::reset)
        .Field("resize", &EditorControlls::resize)
        .Field("save", &EditorControlls::save)
        .Field("currentScale", &EditorControlls::currentScale)
        .Method("ResizeButtons", &EditorControlls::ResizeButtons)
        .Method("ResetPositions", &EditorControlls::ResetPositions)
        .Method("SavePositions", &EditorControlls::SavePositions)
        .Method("StopMoveButton", &EditorControlls::StopMoveButton);
}

// Picks the nearest multiple: with grid 20, 263 gives 13.15, then 13, then 260. In the default
// rounding mode a tie goes to the even multiple, so 30 becomes 40 and 50 becomes 40 too. A grid of
// 0 or less switches snapping off.
float EditorControlls::SnapToGrid(float value, int grid) {
    if (grid <= 0) return value;
    const float step = static_cast<float>(grid);
    return std::nearbyint(value / step) * step;
}

// Paired with OnDisable through audioVolume, so the sound is muted while the editor is enabled.
void EditorControlls::OnEnable() { SoundMute::Mute(audioVolume); }

void EditorControlls::OnDisable() { SoundMute::Restore(audioVolume); }

void EditorControlls::Start() {
    const Ref<EditorControlls> self(this);
    if (reset)
        reset->onClick.AddListener([self] {
            if (self) self->ResetPositions();
        });
    if (resize)
        resize->onClick.AddListener([self] {
            if (self) self->ResizeButtons();
        });
    if (save)
        save->onClick.AddListener([self] {
            if (self) self->SavePositions();
        });
    // Looked up just when the scene leaves the fields empty; canvasRect depends on the canvas
    // found here.
    if (!canvas) canvas = RectTransform::RootCanvasOf(GetGameObject());
    if (!canvasRect && canvas) canvasRect = canvas->GetComponent<RectTransform>();

    TouchButtonDrag* drag = GetGameObject().AddComponent<TouchButtonDrag>();
    // Stays off until a press reaches StartMoveButton, and StopMoveButton turns it off again.
    drag->SetEnabled(false);
    drag->drag.AddListener([self](const PointerEventData& d) {
        if (self) self->DragButton(d);
    });
    drag->endDrag.AddListener([self](const PointerEventData&) {
        if (self) self->StopMoveButton();
    });
    buttonDrag = drag;

    if (areaButton)
        for (const Ref<RectTransform>& button : buttons)
            if (button) MakeHandle(*button);
    // The handles stand in for the buttons from here on. Without an areaButton there are none, and
    // the resize, reset and save loops have nothing to walk.
    buttons.clear();
}

// The areaButton template must carry a TouchButtonPointer and a RectTransform, as both are used
// right after it is copied.
void EditorControlls::MakeHandle(RectTransform& button) {
    GameObject& object = button.GetGameObject();
    ForEachControl(object, [](Behaviour& b) { b.SetEnabled(false); });
    // Presses have to land on the handle, so the picture's own graphics stop catching them.
    for (Graphic* g : object.GetComponentsInChildren<Graphic>(true)) g->raycastTarget = false;

    GameObject* handleObject = Instantiate(areaButton->GetGameObject(), &GetTransform());
    // The name becomes the key for the saved position and scale and for the designed position.
    handleObject->SetName(object.Name());
    handleObject->SetActive(true);
    auto* area = handleObject->GetComponent<TouchButtonPointer>();
    const Ref<EditorControlls> self(this);
    area->SetListenerPointerDown([self](TouchButtonPointer& pressed) {
        if (self && pressed.eventDataDown) self->StartMoveButton(*pressed.eventDataDown);
    });
    auto* handle = handleObject->GetComponent<RectTransform>();
    // The handle takes over the button's whole placement before the button is moved under it,
    // since that move resets the button's own values.
    handle->pivot = button.pivot;
    handle->sizeDelta = button.sizeDelta;
    handle->anchorMin = button.anchorMin;
    handle->anchorMax = button.anchorMax;
    handle->anchoredPosition = button.anchoredPosition;
    handleObject->GetTransform().SetLocalScale(button.GetTransform().LocalScale());

    // The picture rides on its handle: same pivot point, scaled by the handle.
    button.GetTransform().SetParent(&handleObject->GetTransform(), false);
    // With both anchors at the pivot and an offset of zero, the picture's pivot falls on the
    // handle's. Its scale goes to 1 because the handle already applies the original scale, which
    // would otherwise count twice.
    button.anchorMin = button.anchorMax = button.pivot;
    button.anchoredPosition = {};
    button.GetTransform().SetLocalPosition({});
    button.GetTransform().SetLocalScale({1.0f, 1.0f});
    // The last button made sets the starting point for ResizeButtons.
    currentScale = handleObject->GetTransform().LocalScale().x;
    ForEachControl(object, [](Behaviour& b) { World::Current().DestroyImmediate(&b); });
    areasButtons.emplace_back(area);
}

Vector2 EditorControlls::ToCanvas(Vector2 screen) const {
    const Canvas* c = canvas.Get();
    return c ? c->ScreenToCanvas(screen) : screen;
}

// Null for -1, the value of idSelected when nothing is selected, and for a handle that no longer
// exists.
RectTransform* EditorControlls::Handle(int index) const {
    if (index < 0 || index >= static_cast<int>(areasButtons.size())) return nullptr;
    const TouchButtonPointer* area = areasButtons[static_cast<std::size_t>(index)].Get();
    return area ? area->GetComponent<RectTransform>() : nullptr;
}

// While a handle is selected the search is skipped, so a second press does not switch the drag to
// another one.
void EditorControlls::StartMoveButton(const PointerEventData& pointer) {
    // The press lands on the handle or on something inside it.
    for (GameObject* o = pointer.pointerCurrentRaycast.Get(); o && idSelected < 0; o = o->Parent()) {
        for (std::size_t i = 0; i < areasButtons.size(); ++i) {
            const TouchButtonPointer* area = areasButtons[i].Get();
            if (!area || &area->GetGameObject() != o) continue;
            positionCanvas = ToCanvas(pointer.position);
            // Keeps the distance from finger to handle, so the handle does not jump to the finger.
            // With the handle at (200, 100) and the press at (190, 95) it is (10, 5), which
            // DragButton adds to each new pointer position.
            slidePositionDrag = Handle(static_cast<int>(i))->anchoredPosition - positionCanvas;
            o->GetTransform().SetAsLastSibling();
            idSelected = static_cast<int>(i);
            break;
        }
    }
    if (TouchButtonDrag* drag = buttonDrag.Get()) drag->SetEnabled(true);
}

void EditorControlls::DragButton(const PointerEventData& pointer) {
    RectTransform* handle = Handle(idSelected);
    if (!handle) return;
    positionCanvas = ToCanvas(pointer.position);
    const Vector2 target = positionCanvas + slidePositionDrag;
    handle->anchoredPosition = {SnapToGrid(target.x, sizeGrid), SnapToGrid(target.y, sizeGrid)};
}

// The index has to return to -1, or StartMoveButton would not pick a handle on the next press.
void EditorControlls::StopMoveButton() {
    idSelected = -1;
    if (TouchButtonDrag* drag = buttonDrag.Get()) drag->SetEnabled(false);
}

void EditorControlls::ResizeButtons() {
    // From 1.0 the presses give 1.1, 1.2, 1.3, 1.4, 0.8, 0.9 and 1.0 again. The rounding also
    // keeps a small float error from pushing 1.4 over the limit and wrapping too early.
    currentScale += scaleStep;
    // Rounded to the step, so that ten presses come back to the same sizes.
    currentScale = std::round(currentScale * 10.0f) / 10.0f;
    if (currentScale > scaleMax) currentScale = scaleWrap;
    // All handles get the same scale, replacing sizes that differed until now.
    for (int i = 0; i < static_cast<int>(areasButtons.size()); ++i)
        if (RectTransform* handle = Handle(i)) handle->GetTransform().SetLocalScale({currentScale, currentScale});
}

void EditorControlls::ResetPositions() {
    currentScale = 1.0f;
    for (int i = 0; i < static_cast<int>(areasButtons.size()); ++i) {
        RectTransform* handle = Handle(i);
        if (!handle) continue;
        const std::string& name = handle->GetGameObject().Name();
        PlayerPrefsFile::DeleteKey(versionKey);
        PlayerPrefsFile::DeleteKey(name);
        PlayerPrefsFile::DeleteKey(name + scaleSuffix);
        // A name without a designed position keeps its place and scale on screen, though its saved
        // keys are already gone.
        if (const auto* designed = DefaultButtonPositions::Find(name)) {
            handle->anchoredPosition = designed->anchoredPosition;
            handle->GetTransform().SetLocalScale({1.0f, 1.0f});
        }
    }
}

// A handle named "Fire" is stored as position "Fire" and scale "Fire.scale". Positions are snapped
// again because a handle that was not dragged may lie off the grid, and x alone serves as the
// scale since resizing sets x and y alike.
void EditorControlls::SavePositions() {
    PlayerPrefsFile::SetInt(versionKey, version);
    for (int i = 0; i < static_cast<int>(areasButtons.size()); ++i) {
        const RectTransform* handle = Handle(i);
        if (!handle) continue;
        const std::string& name = handle->GetGameObject().Name();
        const Vector2 p = handle->anchoredPosition;
        PlayerPrefsFile::SetVector3(name, {SnapToGrid(p.x, sizeGrid), SnapToGrid(p.y, sizeGrid), 0.0f});
        PlayerPrefsFile::SetFloat(name + scaleSuffix, handle->GetTransform().LocalScale().x);
    }
    PlayerPrefsFile::Save();
}

}  // namespace dh
