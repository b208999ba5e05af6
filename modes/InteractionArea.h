#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"
#include "platform/ui/Rect.h"

namespace dh {

class Button;
class Player;
class Sprite;

// A circle around a door, an exit or a corridor's end. While the living player stands in
// it, the player's use button sits over `rectButton` of the object and the kick is hidden;
// pressing it tells every handler on the object. One area holds the button at a time.
class InteractionArea final : public Behaviour {
public:
    using Listener = std::function<void(InteractionArea&)>;
    static constexpr int listenerSlots = 5;
    static constexpr float refreshPeriod = 0.25f;

    static Ref<InteractionArea>& ActiveArea();
    static Ref<Player>& WatchedPlayer();

    bool onceActivate = true;
    bool activation = true;
    float radius = 1.4f;
    Rect rectButton{};
    Ref<Sprite> icon;
    bool background = true;

    Color startColor = Color::White();
    Vector2 distPlayer{1000.0f, 1000.0f};
    float timer = 0.0f;
    std::vector<Listener> listeners;

    static void Reflect(TypeBuilder<InteractionArea>& t);

    void AddListener(Listener method);
    void Activation();
    void ResizeButton(Button& buttonUse);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Button* UseButton();
    static void HideUseButton();
    template <class Call>
    void TellHandlers(Call call);
    void Release();
    std::optional<Vector3> lastPositionCamera;
};

}  // namespace dh
