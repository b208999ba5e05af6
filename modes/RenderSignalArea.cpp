/*
 * Swings the sprite's colour between `colorRender` and the colour it had at Start, while the
 * area's callbacks switch the sprite's object on and off through Show.
 */
#include "modes/RenderSignalArea.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/SpriteRenderer.h"

namespace dh {

void RenderSignalArea::Reflect(TypeBuilder<RenderSignalArea>& t) {
    t.Field("render", &RenderSignalArea::render).Field("colorRender", &RenderSignalArea::colorRender);
}

void RenderSignalArea::Start() {
    if (render) startColor = render->color;
}

void RenderSignalArea::Update() {
    SpriteRenderer* sprite = render.Get();
    if (!sprite || !sprite->IsEnabled() || !sprite->GetGameObject().ActiveInHierarchy()) return;
    // The absolute sine repeats every 180 degrees, so one pulse lasts 180 / 135, about 1.33
    // seconds. Wrapping at 360 keeps the angle small without a jump in colour.
    timeSignal = std::fmod(timeSignal + pulseSpeed * Time::deltaTime, 360.0f);
    const float t = std::fabs(std::sin(timeSignal * Mathf::Deg2Rad));
    const Color& a = colorRender;
    const Color& b = startColor;
    sprite->color = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void RenderSignalArea::OnDisable() {
    // `colorRender` is the colour at angle zero, so the next pulse starts without a step.
    if (render) render->color = colorRender;
    timeSignal = 0.0f;
}

void RenderSignalArea::Show(bool value) {
    if (render) render->GetGameObject().SetActive(value);
}

void RenderSignalArea::OnAreaEnable(bool valueEnabled) { Show(valueEnabled); }

void RenderSignalArea::OnActiveArea() { Show(false); }

void RenderSignalArea::OnInactiveArea() { Show(true); }

}  // namespace dh
