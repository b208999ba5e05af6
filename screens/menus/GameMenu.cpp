/*
 * Prepares the main menu when its scene starts: version line, quit button, restart callback,
 * result screen and first screen. The result screen may start before or after this object, so
 * Start either shows it at once or waits for its show callback. The restart flag is world state
 * rather than a field, which lets a new GameMenu see that an earlier one already ran.
 */
#include "screens/menus/GameMenu.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/PlayerPrefsFile.h"
#include "screens/menus/GameResult.h"
#include "screens/menus/ScreenMenu.h"
#include "screens/transitions/SwitchUI.h"

namespace dh {

namespace {

// Whether the main menu starts over when shown.
struct MainMenuReturn {
    bool restartMainMenu = false;
};

}  // namespace

bool& GameMenu::RestartMainMenu() { return WorldState<MainMenuReturn>().restartMainMenu; }

void GameMenu::Reflect(TypeBuilder<GameMenu>& t) {
    t.Field("screenMainMenu", &GameMenu::screenMainMenu)
        .Field("gameResult", &GameMenu::gameResult)
        .Field("textVersionGame", &GameMenu::textVersionGame)
        .Field("restartScene", &GameMenu::restartScene)
        .Field("quitGameButton", &GameMenu::quitGameButton)
        .Method("Quit", &GameMenu::Quit)
        .Method("LoadScene", &GameMenu::LoadScene)
        .Method("SceneReset", &GameMenu::SceneReset);
}

void GameMenu::Start() {
    if (textVersionGame) textVersionGame->text = std::string(productName) + " " + Application::Version();
    if (quitGameButton) quitGameButton->onClick.AddListener([] { Application::Quit(); });
    // Tested before it is set: the first start skips the callback, and later ones fire it while
    // the flag stays true.
    if (RestartMainMenu()) restartScene.Invoke();
    RestartMainMenu() = true;
    if (GameResult* result = gameResult.Get()) {
        // Already shown means its callback has fired and a listener added now would miss it.
        if (result->isShowed) {
            OnShowResult();
        } else {
            const Ref<GameMenu> self(this);
            result->show.AddListener([self] {
                if (self) self->OnShowResult();
            });
        }
    }
    if (ScreenMenu* screen = screenMainMenu.Get()) screen->Show();
}

void GameMenu::OnShowResult() {
    GameResult* result = gameResult.Get();
    if (!result) return;
    // Without a container, the object that carries the result component serves as the screen.
    GameObject* screen = result->container ? result->container.Get() : &result->GetGameObject();
    SwitchUI::ShowScene(*screen);
}

void GameMenu::Quit() { Application::Quit(); }

void GameMenu::LoadScene(std::string name) { World::Current().RequestSceneLoad(std::move(name)); }

void GameMenu::SceneReset() { World::Current().RequestSceneLoad(World::Current().ActiveScene().Name()); }

// Leaving the menu scene writes out preferences that were changed in it.
void GameMenu::OnDestroy() { PlayerPrefsFile::Save(); }

}  // namespace dh
