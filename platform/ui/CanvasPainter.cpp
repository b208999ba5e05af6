/*
 * Turns the graphics of the root canvases into overlay quads. Rectangles and clips stay in canvas
 * units until they are multiplied by the canvas's scale factor here. An image gives one quad per
 * piece and a text a single quad holding its rendered block; graphics of other kinds and those
 * with no alpha left are skipped.
 */
#include "platform/ui/CanvasPainter.h"

#include <cmath>

#include "platform/render/Fonts.h"
#include "platform/render/Overlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace dh {

namespace {

Rect ToScreen(const Rect& r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

void Queue(const Rect& screen, const Texture2D* texture, const Rect& uv, Color color, int order, const Rect* clip) {
    OverlayQuad q;
    // The corners run anticlockwise from the minimum, with y pointing up.
    q.corners = {screen.min(), Vector2{screen.xMax(), screen.yMin()}, screen.max(),
                 Vector2{screen.xMin(), screen.yMax()}};
    q.texture = texture;
    q.uvMin = uv.min();
    q.uvMax = uv.max();
    q.color = color;
    q.order = order;
    if (clip) {
        q.clipped = true;
        q.clipMin = clip->min();
        q.clipMax = clip->max();
    }
    Overlay::DrawQuad(q);
}

void PaintImage(const Image& image, float scale, int order, const Rect* clip) {
    const Color color = image.DrawColor();
    if (color.a <= 0) return;
    const Sprite* sprite = image.sprite.Get();
    const Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
    for (const Image::Piece& piece : image.Pieces())
        Queue(ToScreen(piece.rect, scale), texture, piece.uv, color, order, clip);
}

// The text block is placed in its rectangle by the alignment; lines wrap at its width.
void PaintText(const Text& text, float scale, int order, const Rect* clip) {
    const Color color = text.DrawColor();
    if (text.text.empty() || color.a <= 0) return;
    const Rect box = ToScreen(text.CanvasRect(), scale);
    // Glyphs are rendered at their final screen size and not stretched: font size 20 at scale 1.5
    // gives 30 pixels. Size and wrap width are held at 1 or more.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    const Texture2D* glyphs = Fonts::RenderText(text.text, pixelSize, std::max(1, static_cast<int>(box.width)));
    if (!glyphs) return;
    const float w = static_cast<float>(glyphs->Width()), h = static_cast<float>(glyphs->Height());
    // Relies on TextAnchor listing three columns per row from the upper left: value 5 gives column
    // 2 and row 1, which is right and middle.
    const int a = static_cast<int>(text.alignment);
    const int column = a % 3, row = a / 3;  // left/centre/right, upper/middle/lower
    const float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - w) * 0.5f : box.xMax() - w;
    const float y = row == 0 ? box.yMax() - h : row == 1 ? box.y + (box.height - h) * 0.5f : box.y;
    // Rounded to whole pixels, so the glyph texture lines up with the screen's pixels instead of
    // falling between them.
    Queue({std::round(x), std::round(y), w, h}, glyphs, {0, 0, 1, 1}, color, order, clip);
}

}  // namespace

void CanvasPainter::PaintAll() {
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) Paint(*canvas);
}

void CanvasPainter::Paint(const Canvas& canvas) {
    const float scale = canvas.ScaleFactor();
    for (const Graphic* g : canvas.GraphicsInDrawOrder()) {
        Rect clip;
        const bool clipped = RectMask2D::ClipRectOf(g->GetGameObject(), clip);
        const Rect screenClip = ToScreen(clip, scale);
        const Rect* c = clipped ? &screenClip : nullptr;
        // All graphics of a canvas are queued with the same order value, so the sequence of these
        // calls is what carries the hierarchy order.
        if (const auto* image = dynamic_cast<const Image*>(g)) PaintImage(*image, scale, canvas.sortingOrder, c);
        else if (const auto* text = dynamic_cast<const Text*>(g)) PaintText(*text, scale, canvas.sortingOrder, c);
    }
}

}  // namespace dh
