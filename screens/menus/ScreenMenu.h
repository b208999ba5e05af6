#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "run/RunSeams.h"

namespace dh {

class Button;

// One screen of a menu canvas. Showing a screen hides the other screens of its group and
// remembers the one shown before, so a back button can return to it.
class ScreenMenu final : public Behaviour, public IScreenSwitcher {
public:
    // The screen the next Show() of a group opens instead of the one asked for.
    static std::string& ScreenNameDefault();
    static std::vector<Ref<ScreenMenu>>& ScreenList();
    static Ref<ScreenMenu>& ScreenLast();

    std::string group;
    Ref<Button> buttonShow;
    std::vector<Ref<Button>> buttonsBack;
    Ref<ScreenMenu> screenBack;
    bool started = false;

    static void Reflect(TypeBuilder<ScreenMenu>& t);
    // The screen's ScreenMenu, added when it has none.
    static ScreenMenu* Of(GameObject& screen);

    void Show() override;
    void Close() override;
    void CloseBack() override;
    bool IsActive() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartOnce();
};

}  // namespace dh
