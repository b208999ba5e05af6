/*
 * Switches between menu screens that share a group under one root canvas. Show collects the
 * screens afresh, activates one and deactivates the rest of its group, then records the active one
 * as the last shown. That record is shared world state, and the next screen to open copies it into
 * screenBack, which CloseBack follows.
 */
#include "screens/menus/ScreenMenu.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "publisher/services/AdMoments.h"

namespace dh {

namespace {

// The menu screens of the scene and the one shown last.
struct MenuScreens {
    std::string screenNameDefault;
    std::vector<Ref<ScreenMenu>> screenList;
    Ref<ScreenMenu> screenLast;
};

}  // namespace

std::string& ScreenMenu::ScreenNameDefault() { return WorldState<MenuScreens>().screenNameDefault; }
std::vector<Ref<ScreenMenu>>& ScreenMenu::ScreenList() { return WorldState<MenuScreens>().screenList; }
Ref<ScreenMenu>& ScreenMenu::ScreenLast() { return WorldState<MenuScreens>().screenLast; }

void ScreenMenu::Reflect(TypeBuilder<ScreenMenu>& t) {
    t.Field("group", &ScreenMenu::group)
        .Field("buttonShow", &ScreenMenu::buttonShow)
        .Field("buttonsBack", &ScreenMenu::buttonsBack)
        .Field("screenBack", &ScreenMenu::screenBack)
        .Method("Show", static_cast<void (ScreenMenu::*)()>(&ScreenMenu::Show))
        .Method("Close", &ScreenMenu::Close)
        .Method("CloseBack", &ScreenMenu::CloseBack);
}

ScreenMenu* ScreenMenu::Of(GameObject& screen) {
    if (auto* existing = screen.GetComponent<ScreenMenu>()) return existing;
    return screen.AddComponent<ScreenMenu>();
}

void ScreenMenu::Start() { StartOnce(); }

void ScreenMenu::StartOnce() {
    // Reached both from Start and from another screen's Show; the flag keeps the buttons from
    // getting their listeners twice.
    if (started) return;
    started = true;
    const Ref<ScreenMenu> self(this);
    auto show = [self] {
        if (self) self->Show();
    };
    // These buttons open this screen, just as buttonShow does. Returning to the screen before it
    // is the work of CloseBack.
    for (const Ref<Button>& back : buttonsBack)
        if (back) back->onClick.AddListener(show);
    if (buttonShow) buttonShow->onClick.AddListener(show);
}

void ScreenMenu::Show() {
    KorvelGame::AdMoments::MenuScreenShown(GetGameObject().Name());
    // Showing the current screen again keeps its old way back instead of pointing it at itself.
    if (ScreenLast() && ScreenLast().Get() != this) screenBack = ScreenLast();

    ScreenList().clear();
    const GameObject* root = &GetGameObject();
    // Searching from the root canvas finds sibling screens; without one, only this object and its
    // children are searched. Inactive screens are included, since hidden ones are inactive.
    if (Canvas* canvas = RectTransform::RootCanvasOf(GetGameObject())) root = &canvas->GetGameObject();
    for (ScreenMenu* screen : root->GetComponentsInChildren<ScreenMenu>(true)) ScreenList().emplace_back(screen);

    for (const Ref<ScreenMenu>& screen : ScreenList()) {
        if (!screen || screen->group != group) continue;
        // A default name overrides the screen asked for: with "Shop" set, Show on "Main" activates
        // "Shop" and hides "Main". If no screen in the group has that name, all of them are hidden
        // and the last one stays recorded.
        const bool active = ScreenNameDefault().empty() ? screen.Get() == this
                                                        : screen->GetGameObject().Name() == ScreenNameDefault();
        // Wires the buttons of screens that are about to be hidden too, so their buttonShow can
        // open them.
        screen->StartOnce();
        screen->GetGameObject().SetActive(active);
        if (active) ScreenLast() = screen;
    }
    // The override serves one Show; left in place, it would redirect every later one.
    ScreenNameDefault().clear();
}

void ScreenMenu::CloseBack() {
    // The earlier screen's Show hides this one only if both share a group. It also records this
    // screen as its own way back: after A then B, going back to A makes A lead to B.
    if (ScreenMenu* back = screenBack.Get()) back->Show();
    else Close();
}

void ScreenMenu::Close() { GetGameObject().SetActive(false); }

bool ScreenMenu::IsActive() const { return GetGameObject().ActiveInHierarchy(); }

void ScreenMenu::OnDestroy() { ScreenList().clear(); }

}  // namespace dh
