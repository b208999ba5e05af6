#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "screens/menus/ParameterOfResult.h"

namespace dh {

class Button;
class GameObject;
class Text;

// The result screen of the run that just ended. The game modes leave the figures in a
// small table of named values before the menu is loaded; the screen shows the ones its
// display entries name, and empties the table when it closes.
class GameResult final : public Behaviour {
public:
    static constexpr int defaultLength = 10;
    static std::vector<ParameterOfResult>& Parameters();

    Ref<GameObject> container;
    Ref<Text> textVersionGame;
    Ref<Button> buttonBack;
    Ref<Button> buttonSend;
    Ref<Button> buttonHighscores;
    Ref<Button> buttonClose;
    bool showFullHit = false;
    std::vector<ParameterOfResult> displayParameters;
    Callback show;
    bool isShowed = false;

    static void Reflect(TypeBuilder<GameResult>& t);

    // The first slot that is free or already holds `name` takes the value; a full table
    // drops it.
    static void SetParametr(const std::string& name, const std::string& value, const std::string& unit = "");
    static void SetParametr(const std::string& name, int value, const std::string& unit = "");
    static void SetParametr(const std::string& name, float value, const std::string& unit = "");
    static void ResetParametr(const std::string& name);
    static void ResetAll();
    static void SetLengthParameters(int length);
    // The slot named `name`, or null.
    static ParameterOfResult* Find(const std::string& name);
    static std::string FullTime(int seconds, bool russian);
    static std::string FullTime(int seconds);

    void Show();
    void ShowScreenResult();
    void CloseScreenResult();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace dh
