#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class Button;
class Canvas;
class RectTransform;
class TouchButtonDrag;
class TouchButtonPointer;
struct PointerEventData;

// The control layout screen: every level button gets a handle that the player drags on a
// grid; all handles grow together in steps; the layout is saved for `version` or dropped.
class EditorControlls final : public Behaviour {
public:
    static constexpr const char* versionKey = "versionEditorControlls";

    int version = 0;
    Ref<Canvas> canvas;
    Ref<RectTransform> canvasRect;
    int sizeGrid = 10;
    Ref<TouchButtonPointer> areaButton;
    std::vector<Ref<RectTransform>> buttons;
    Ref<Button> reset;
    Ref<Button> resize;
    Ref<Button> save;
    std::vector<Ref<TouchButtonPointer>> areasButtons;
    Ref<TouchButtonDrag> buttonDrag;
    float currentScale = 1.0f;
    float audioVolume = 0.0f;
    int idSelected = -1;
    Vector2 slidePositionDrag{};
    Vector2 positionCanvas{};

    static void Reflect(TypeBuilder<EditorControlls>& t);

    // The nearest multiple of `grid`, halves to the even multiple.
    static float SnapToGrid(float value, int grid);

    void ResizeButtons();
    void ResetPositions();
    void SavePositions();
    void StartMoveButton(const PointerEventData& pointer);
    void DragButton(const PointerEventData& pointer);
    void StopMoveButton();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void MakeHandle(RectTransform& button);
    Vector2 ToCanvas(Vector2 screen) const;
    RectTransform* Handle(int index) const;
};

}  // namespace dh
