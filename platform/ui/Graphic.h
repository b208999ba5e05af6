#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/ui/Rect.h"

namespace dh {

class RectTransform;

// Something a canvas draws inside its object's rectangle. A raycast target also catches
// the pointer, so events reach its object and the handlers above it.
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Reflect(TypeBuilder<Graphic>& t);

    RectTransform& rectTransform() const;
    Rect CanvasRect() const;

    // The colour a control's state multiplies in (pressed, disabled).
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    // color × tint, with the alpha of the canvas groups above.
    Color DrawColor() const;

    // The size the content asks for in canvas units, (0, 0) when it has no opinion.
    virtual Vector2 PreferredSize() const { return {}; }

private:
    Color tint = Color::White();
};

}  // namespace dh
