/*
 * Registers the rectangle's four fields by name for the reflection system.
 */
#include "platform/ui/Rect.h"

#include "platform/core/TypeBuilder.h"

namespace dh {

void Rect::Reflect(RecordFields<Rect>& f) {
    f.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

}  // namespace dh
