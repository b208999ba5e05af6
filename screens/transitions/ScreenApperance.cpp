/*
 * Fades an image's alpha in fixed steps and reports to listeners across the world. PlayEnter and
 * PlayExit choose the direction and record who asked; while that name is set, a request under
 * another name is ignored. FixedUpdate moves the alpha, and at 0 or 1 it tells the listeners and
 * clears the name. The name and the main fade are kept per world, not per object.
 */
#include "screens/transitions/ScreenApperance.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "screens/transitions/IScreenApperance.h"

namespace dh {

namespace {

// The fade of the scene and the object it brings in.
struct ScreenFade {
    Ref<ScreenApperance> main;
    std::string nameObject;
};

}  // namespace

Ref<ScreenApperance>& ScreenApperance::Main() { return WorldState<ScreenFade>().main; }
std::string& ScreenApperance::NameObject() { return WorldState<ScreenFade>().nameObject; }

namespace {

template <class Listener, class Call>
void Tell(Call call) {
    // Gathered before the calls, so a listener that creates or removes objects does not do so in
    // the middle of the walk.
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

void ScreenApperance::Start() {
    image = GetComponent<Image>();
    if (Image* own = image.Get()) {
        own->raycastTarget = true;
        own->SetEnabled(true);
    }
    Main() = Ref<ScreenApperance>(this);
    NameObject().clear();
    // With no fade wanted, one step from alpha 0 ends the fade-in at once, and listeners still
    // hear of it, with an empty name.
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
    // The share of the fade in one fixed step: 0.02 s of a 0.5 s fade is 0.04, about 25 steps. A
    // time of zero or less gives 1, the whole fade in one step.
    const float step = Time::fixedDeltaTime / (time > 0.0f ? time : Time::fixedDeltaTime);
    if (action == Action::Enter) {
        SetAlpha(own->color.a - step);
        if (own->color.a > 0.0f) return;
        // Switched off before the listeners are told, so one that starts a fade from its callback
        // leaves the object active.
        GetGameObject().SetActive(false);
        const std::string name = NameObject();
        Tell<IScreenApperance>([&](IScreenApperance& l) { l.OnScreenApperance(name); });
        NameObject().clear();
    } else if (action == Action::Exit) {
        SetAlpha(own->color.a + step);
        if (own->color.a < 1.0f) return;
        const std::string name = NameObject();
        Tell<IScreenApperanceExit>([&](IScreenApperanceExit& l) { l.OnScreenExit(name); });
        NameObject().clear();
    }
}

void ScreenApperance::PlayEnter(std::string name) {
    if (!MayPlay(name)) return;
    GetGameObject().SetActive(true);
    action = Action::Enter;
    NameObject() = std::move(name);
}

void ScreenApperance::PlayExit(std::string name) {
    if (!MayPlay(name)) return;
    GetGameObject().SetActive(true);
    action = Action::Exit;
    // Copied, not moved as in PlayEnter, because the listeners are still to be given the name.
    NameObject() = name;
    Tell<IScreenApperancePlayExit>([&](IScreenApperancePlayExit& l) { l.OnScreenPlayExit(name); });
}

}  // namespace dh
