/*
 * Switches the panels of a list on and off so that one is singled out. Requests by button, object,
 * component or name are turned into an index and end in Show(int), which sets the whole list
 * again. Two things are shared by the switchers of a world: a default panel name, left by
 * SetDefaultScene for switchers that wake later, and a cached list of switchers that ShowScene
 * goes through.
 */
#include "screens/transitions/SwitchUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace dh {

namespace {

// The switchable interfaces of the scene and the default one.
struct UiSwitches {
    std::string nameDefault;
    std::vector<Ref<SwitchUI>> sceneList;
};

}  // namespace

std::string& SwitchUI::NameDefault() { return WorldState<UiSwitches>().nameDefault; }
std::vector<Ref<SwitchUI>>& SwitchUI::SceneList() { return WorldState<UiSwitches>().sceneList; }

void SwitchUI::Reflect(TypeBuilder<SwitchUI>& t) {
    t.Field("idDefault", &SwitchUI::idDefault)
        .Field("showDefault", &SwitchUI::showDefault)
        .Field("hideNotSelected", &SwitchUI::hideNotSelected)
        .Field("slideToFront", &SwitchUI::slideToFront)
        .Field("list", &SwitchUI::list)
        .Field("buttons", &SwitchUI::buttons)
        .Method("Show", static_cast<void (SwitchUI::*)(int)>(&SwitchUI::Show))
        .Method("ShowPanel", &SwitchUI::ShowPanel)
        .Method("ShowName", &SwitchUI::ShowName)
        .Method("ShowDefault", &SwitchUI::ShowDefault)
        .Method("HideAll", &SwitchUI::HideAll)
        .Method("SetDefault", &SwitchUI::SetDefaultName)
        .Method("SetDefaultScene", &SwitchUI::SetDefaultScene);
}

void SwitchUI::Awake() {
    const Ref<SwitchUI> self(this);
    // Buttons and panels pair up by index as far as the shorter list goes: three buttons and two
    // panels give two links.
    for (size_t i = 0; i < buttons.size() && i < list.size(); ++i) {
        if (!buttons[i] || !list[i]) continue;
        const int id = static_cast<int>(i);
        buttons[i]->onClick.AddListener([self, id] {
            if (self) self->Show(id);
        });
    }
    // The shared name replaces idDefault only if this switcher has a panel of that name; otherwise
    // its own default stands.
    if (!NameDefault().empty())
        if (const int id = LastIndexOf(NameDefault()); id >= 0) idDefault = id;
    if (showDefault == OnCreate && IsEnabled()) Show(idDefault);
}

void SwitchUI::Start() {
    if (showDefault == OnFirstActive) Show(idDefault);
    // Cleared here and not in Awake, so that switchers waking before this Start can still read the
    // name.
    NameDefault().clear();
}

void SwitchUI::OnEnable() {
    if (showDefault == OnEveryActive) Show(idDefault);
}

void SwitchUI::Show(int id) {
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* panel = list[i].Get();
        if (!panel) continue;
        // For three panels and id 1 this gives off, on, off with hideNotSelected set, and on, off,
        // on without it.
        const bool active = (static_cast<int>(i) == id) == hideNotSelected;
        panel->SetActive(active);
        if (active && slideToFront) panel->GetTransform().SetAsLastSibling();
    }
}

void SwitchUI::Show(const GameObject& panel) {
    if (const int id = IndexOf(panel); id >= 0) Show(id);
}

void SwitchUI::Show(const std::string& name) {
    if (const int id = LastIndexOf(name); id >= 0) Show(id);
}

// A null or an object of another kind fails both casts and changes nothing.
void SwitchUI::ShowPanel(Object* panel) {
    if (const auto* object = dynamic_cast<const GameObject*>(panel)) Show(*object);
    else if (const auto* component = dynamic_cast<const Component*>(panel)) Show(component->GetGameObject());
}

void SwitchUI::ShowName(std::string name) { Show(name); }

void SwitchUI::ShowDefault() { Show(idDefault); }

// No panel has index -1, so with hideNotSelected set none stays active.
void SwitchUI::HideAll() { Show(-1); }

void SwitchUI::SetDefault(const GameObject& panel) {
    if (const int id = IndexOf(panel); id >= 0) idDefault = id;
}

void SwitchUI::SetDefault(const std::string& name) {
    if (const int id = LastIndexOf(name); id >= 0) idDefault = id;
}

void SwitchUI::SetDefaultScene(std::string name) { NameDefault() = std::move(name); }

int SwitchUI::IndexOf(const GameObject& panel) const {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == &panel) return static_cast<int>(i);
    return -1;
}

// The last match wins when names repeat: in a, b, a the name a gives 2. Without a match the result
// is -1, which callers take as "leave things as they are".
int SwitchUI::LastIndexOf(const std::string& name) const {
    int found = -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->Name() == name) found = static_cast<int>(i);
    return found;
}

void SwitchUI::ShowScene(const GameObject& menu) {
    // The search runs when the cache is empty; later calls reuse it and skip references that have
    // died.
    if (SceneList().empty())
        for (SwitchUI* switcher : FindObjectsOfType<SwitchUI>(true)) SceneList().emplace_back(switcher);
    for (const Ref<SwitchUI>& switcher : SceneList())
        if (switcher) switcher->Show(menu);
}

// One switcher's end drops the whole cache, so the next ShowScene searches again.
void SwitchUI::OnDestroy() { SceneList().clear(); }

}  // namespace dh
