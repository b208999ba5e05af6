#pragma once

namespace dh {

class Canvas;

// Queues the live canvases on the render layer's overlay, in screen pixels: canvases by
// sortingOrder, inside each the graphics in hierarchy order, with the canvas groups'
// alpha and the RectMask2D clips applied.
class CanvasPainter {
public:
    static void PaintAll();
    static void Paint(const Canvas& canvas);
};

}  // namespace dh
