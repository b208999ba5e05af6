#pragma once

#include "modes/IInteractionArea.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class SpriteRenderer;

// A hint sprite beside an interaction area: pulses towards `colorRender` while the area
// waits for the player and hides while he is inside.
class RenderSignalArea final : public Behaviour, public IInteractionArea {
public:
    static constexpr float pulseSpeed = 135.0f;  // degrees a second

    Ref<SpriteRenderer> render;
    Color colorRender = Color::White();
    Color startColor = Color::White();
    float timeSignal = 0.0f;

    static void Reflect(TypeBuilder<RenderSignalArea>& t);

    void OnAreaEnable(bool valueEnabled) override;
    void OnActiveArea() override;
    void OnInactiveArea() override;
    void OnActivationArea() override {}

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show(bool value);
};

}  // namespace dh
