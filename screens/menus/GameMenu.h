#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class Button;
class GameResult;
class ScreenMenu;
class Text;

// The main menu: opens its first screen, or the result screen when a run has just ended,
// and offers quitting and scene loads to the buttons.
class GameMenu final : public Behaviour {
public:
    static constexpr const char* productName = "Deadhall";
    // Set once the menu has been shown in this application run.
    static bool& RestartMainMenu();

    Ref<ScreenMenu> screenMainMenu;
    Ref<GameResult> gameResult;
    Ref<Text> textVersionGame;
    Callback restartScene;
    Ref<Button> quitGameButton;

    static void Reflect(TypeBuilder<GameMenu>& t);

    void Quit();
    void LoadScene(std::string name);
    void SceneReset();
    void OnShowResult();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace dh
