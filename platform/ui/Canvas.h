#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class Graphic;

// A screen-space surface for UI, drawn over the world. A root canvas (one with no canvas
// above it) covers the whole screen; its size in canvas units is the screen size divided
// by the scale factor of its CanvasScaler. Canvases draw in ascending sortingOrder, and
// inside one the hierarchy order decides: later siblings and children draw on top.
class Canvas final : public Behaviour {
public:
    ~Canvas() override;

    int sortingOrder = 0;

    static void Reflect(TypeBuilder<Canvas>& t);

    bool IsRoot() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    Vector2 Size() const;
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / ScaleFactor(); }
    Vector2 CanvasToScreen(Vector2 canvasPoint) const { return canvasPoint * ScaleFactor(); }

    // Live graphics under this canvas, bottom first.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Live root canvases of the world, bottom first; equal orders keep the hierarchy's.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    // The drawing surface's size in pixels.
    static Vector2 ScreenSize();

protected:
    // Live canvases are kept in a list, so drawing and input need no walk of the world.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dh
