/*
 * Lends the player's single use button to the area he stands in. Update measures the distance a
 * few times a second, claims the button when no other area has it and keeps it placed over the
 * object; a press goes through Activation to the object's handlers and then to the added
 * listeners. ActiveArea and WatchedPlayer are shared by the areas of a world, so a holder must
 * clear ActiveArea when it is done, normally through Release, or no other area can take the
 * button.
 */
#include "modes/InteractionArea.h"

#include <cmath>

#include "modes/IInteractionArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"

namespace dh {

namespace {

// The area the player stands in and the player it watches.
struct InteractionFocus {
    Ref<InteractionArea> activeArea;
    Ref<Player> player;
};

}  // namespace

Ref<InteractionArea>& InteractionArea::ActiveArea() { return WorldState<InteractionFocus>().activeArea; }
Ref<Player>& InteractionArea::WatchedPlayer() { return WorldState<InteractionFocus>().player; }

void InteractionArea::Reflect(TypeBuilder<InteractionArea>& t) {
    t.Field("onceActivate", &InteractionArea::onceActivate)
        .Field("activation", &InteractionArea::activation)
        .Field("radius", &InteractionArea::radius)
        .Field("rectButton", &InteractionArea::rectButton)
        .Field("icon", &InteractionArea::icon)
        .Field("background", &InteractionArea::background)
        .Method("Activation", &InteractionArea::Activation);
}

Button* InteractionArea::UseButton() {
    Player* owner = WatchedPlayer().Get();
    return owner ? owner->buttonUse.Get() : nullptr;
}

void InteractionArea::HideUseButton() {
    if (Button* button = UseButton()) button->GetGameObject().SetActive(false);
}

template <class Call>
void InteractionArea::TellHandlers(Call call) {
    for (IInteractionArea* handler : GetGameObject().GetComponents<IInteractionArea>()) call(*handler);
}

void InteractionArea::Awake() {
    if (!WatchedPlayer()) {
        World::Current().ForEachObject(
            [](GameObject& o) {
                if (!WatchedPlayer()) WatchedPlayer() = o.GetComponent<Player>();
            },
            true);
        HideUseButton();
    }
    if (Button* button = UseButton())
        if (const Image* image = button->GetGameObject().GetComponent<Image>()) startColor = image->color;
}

void InteractionArea::OnEnable() {
    TellHandlers([](IInteractionArea& h) { h.OnAreaEnable(true); });
}

void InteractionArea::OnDisable() {
    TellHandlers([](IInteractionArea& h) { h.OnAreaEnable(false); });
    // Switched off while holding the button: let the next area have it.
    if (ActiveArea().Get() == this) Release();
    // This hides the button even when another area holds it; that area shows it again in its next
    // Update, where ResizeButton finds it inactive.
    HideUseButton();
}

void InteractionArea::OnDestroy() {
    if (ActiveArea().Get() == this) ActiveArea() = nullptr;
    HideUseButton();
}

void InteractionArea::Update() {
    Player* owner = WatchedPlayer().Get();
    timer += Time::deltaTime;
    // distPlayer starts at 1000, 1000, far outside the default radius, so an area does not claim
    // the button before its first measurement.
    if (timer > refreshPeriod && owner) {
        timer = 0.0f;
        const Vector3 offset = owner->GetTransform().Position() - GetTransform().Position();
        distPlayer = {Mathf::FloorTo(offset.x, 2), Mathf::FloorTo(offset.y, 2)};
    }
    const bool alive = owner && !owner->isDead;
    const bool free = !ActiveArea() || ActiveArea().Get() == this;
    // A radius of 0 turns the area off. With onceActivate set, a press makes activation false, so
    // the next Update releases the button.
    const bool inside = activation && radius != 0.0f && distPlayer.Length() <= radius && alive && free;
    if (inside) {
        if (Button* button = UseButton()) ResizeButton(*button);
        if (!ActiveArea()) {
            TellHandlers([](IInteractionArea& h) { h.OnActiveArea(); });
            owner->OnActiveArea(this);
            ActiveArea() = this;
        }
        return;
    }
    // When the player dies, the holder first releases the button and is switched off one Update
    // later by the second branch.
    if (ActiveArea().Get() == this) Release();
    else if (owner && owner->isDead) GetGameObject().SetActive(false);
}

void InteractionArea::Release() {
    HideUseButton();
    TellHandlers([](IInteractionArea& h) { h.OnInactiveArea(); });
    if (Player* owner = WatchedPlayer().Get()) owner->OnInactiveArea(this);
    ActiveArea() = nullptr;
}

void InteractionArea::ResizeButton(Button& buttonUse) {
    GameObject& object = buttonUse.GetGameObject();
    Image* image = object.GetComponent<Image>();
    if (!object.ActiveSelf()) {
        lastPositionCamera.reset();
        if (image) image->sprite = icon;
        object.SetActive(true);
        // The button is shared, so the previous area's listener must go, or one press would
        // activate both areas.
        buttonUse.onClick.RemoveAllListeners();
        const Ref<InteractionArea> self(this);
        buttonUse.onClick.AddListener([self] {
            if (self) self->Activation();
        });
        if (image) image->color = background ? startColor : Color{startColor.r, startColor.g, startColor.b, 0.0f};
    }
    const Camera* camera = Camera::Main();
    RectTransform* layout = object.GetComponent<RectTransform>();
    if (!camera || !layout) return;
    const Vector3 cameraPosition = camera->GetTransform().Position();
    if (lastPositionCamera && *lastPositionCamera == cameraPosition) return;
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    const float scale = canvas && canvas->ScaleFactor() != 0.0f ? canvas->ScaleFactor() : 1.0f;
    const Transform& frame = GetTransform();
    const Vector2 lo = frame.TransformPoint(rectButton.min());
    const Vector2 hi = frame.TransformPoint(rectButton.max());
    const Vector3 screenLo = camera->WorldToScreenPoint({lo.x, lo.y, 0.0f});
    const Vector3 screenHi = camera->WorldToScreenPoint({hi.x, hi.y, 0.0f});
    layout->anchorMin = {0.0f, 0.0f};
    layout->anchorMax = {0.0f, 0.0f};
    layout->pivot = {0.0f, 0.0f};
    // Anchors and pivot at the lower left make this the offset of that corner. Screen pixels are
    // divided by the canvas scale, so 300 pixels at scale 2 become 150 units.
    layout->anchoredPosition = Vector2{screenLo.x, screenLo.y} / scale;
    layout->sizeDelta = Vector2{screenHi.x - screenLo.x, screenHi.y - screenLo.y} / scale;
    lastPositionCamera = cameraPosition;
}

void InteractionArea::Activation() {
    if (!activation) return;
    // Set before the calls below, so a handler may switch a single-use area on again without being
    // overruled here.
    activation = !onceActivate;
    Log::Info(GetGameObject().Name() + ".InteractionArea.Activation ()");
    TellHandlers([](IInteractionArea& h) { h.OnActivationArea(); });
    for (const Listener& listener : std::vector<Listener>(listeners))
        if (listener) listener(*this);
}

void InteractionArea::AddListener(Listener method) {
    // Slots fill from the front, so a used last slot means all five are taken: a sixth method
    // causes the warning and is not stored.
    if (listeners.empty()) listeners.resize(listenerSlots);
    if (listeners.back()) Log::Warning("InteractionArea.AddListener(): Список методов переполнен");
    for (Listener& slot : listeners) {
        if (slot) continue;
        slot = std::move(method);
        return;
    }
}

}  // namespace dh
