/*
 * Fades an image by changing its alpha in FixedUpdate and notifies objects of the scene that
 * implement the listener interfaces. PlayEnter and PlayExit choose the direction and store the
 * caller's name in the static nameObject, which keeps callers with other names out until it is
 * cleared. Start takes over the static main and clears that name for the new scene.
 */
#include "screens/transitions/ScreenApperance.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "screens/transitions/IScreenApperance.h"

namespace dh {

Ref<ScreenApperance> ScreenApperance::main;
std::string ScreenApperance::nameObject;

namespace {

// Collects the listeners before calling them, since a listener may create or remove objects, which
// must not happen in the middle of the walk over the world.
template <class Listener, class Call>
void Tell(Call call) {
    std::vector<Listener*> listeners;
    World::Current().ForEachObject([&](GameObject& o) {
        for (Listener* l : o.GetComponents<Listener>()) listeners.push_back(l);
    });
    for (Listener* l : listeners) call(*l);
}

}  // namespace

void ScreenApperance::Reflect(TypeBuilder<ScreenApperance>& t) {
    t.Field("action", &ScreenApperance::action)
        .Field("time", &ScreenApperance::time)
        .Method("PlayEnter", &ScreenApperance::PlayEnter)
        .Method("PlayExit", &ScreenApperance::PlayExit);
}

void ScreenApperance::ResetStatics() {
    main = nullptr;
    nameObject.clear();
}

void ScreenApperance::Start() {
    image = GetComponent<Image>();
    if (Image* own = image.Get()) {
        own->raycastTarget = true;
        own->SetEnabled(true);
    }
    main = Ref<ScreenApperance>(this);
    nameObject.clear();
    // With no fade wanted, the alpha is set to 0 and one Enter step is run at once. It ends the
    // fade immediately, so listeners still hear that the scene has appeared.
    if (action == Action::None) {
        SetAlpha(0.0f);
        action = Action::Enter;
        FixedUpdate();
    }
}

void ScreenApperance::SetAlpha(float alpha) {
    if (Image* own = image.Get()) own->color.a = alpha;
}

void ScreenApperance::FixedUpdate() {
    Image* own = image.Get();
    if (!own) return;
    // At a fixed step of 0.02 and a time of 1 the alpha moves by 0.02, about 50 steps for a whole
    // fade. A time of 0 or less gives a step of 1, a fade in a single tick.
    const float step = Time::fixedDeltaTime / (time > 0.0f ? time : Time::fixedDeltaTime);
    if (action == Action::Enter) {
        SetAlpha(own->color.a - step);
        if (own->color.a > 0.0f) return;
        GetGameObject().SetActive(false);
        // The copy keeps the name steady for all listeners, even if one of them changes
        // nameObject.
        const std::string name = nameObject;
        Tell<IScreenApperance>([&](IScreenApperance& l) { l.OnScreenApperance(name); });
        nameObject.clear();
    } else if (action == Action::Exit) {
        SetAlpha(own->color.a + step);
        if (own->color.a < 1.0f) return;
        const std::string name = nameObject;
        Tell<IScreenApperanceExit>([&](IScreenApperanceExit& l) { l.OnScreenExit(name); });
        nameObject.clear();
    }
}

void ScreenApperance::PlayEnter(std::string name) {
    // Refused while a fade with another name is pending. The alpha is not reset, so a fade starts
    // from the current one.
    if (!MayPlay(name)) return;
    GetGameObject().SetActive(true);
    action = Action::Enter;
    nameObject = std::move(name);
}

void ScreenApperance::PlayExit(std::string name) {
    if (!MayPlay(name)) return;
    GetGameObject().SetActive(true);
    action = Action::Exit;
    // Copied and not moved, because the listeners below still need the name.
    nameObject = name;
    Tell<IScreenApperancePlayExit>([&](IScreenApperancePlayExit& l) { l.OnScreenPlayExit(name); });
}

}  // namespace dh
