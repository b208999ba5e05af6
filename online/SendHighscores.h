#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/net/HttpResult.h"

namespace dh {

class Button;
class GameObject;
class Highscores;
class InputField;
class Text;

// The submission form of a finished run: collects the run's details while it ends,
// posts the score under the entered name and shows the best list or the refusal.
class SendHighscores : public Behaviour {
public:
    static int& StartTime();
    static int& TimeGame();
    static std::string& IdForm();
    static std::string& AddonInfo();
    static std::string& AddonInfoTemp();
    // The name of the last submission tried in this app run (or of a kept result being
    // sent again): the forms offer it, so a name typed once is not typed again.
    static std::string& EnteredName();

    std::string id;
    std::string URL;
    std::string game = "game";
    Ref<InputField> playerName;
    Ref<Button> buttonSend;
    Ref<Button> buttonBackError;
    Ref<Text> scoresDisplay;
    Ref<GameObject> screenFrom;
    Ref<GameObject> screenSending;
    Ref<GameObject> screenError;
    Ref<Text> errorDisplay;
    Ref<Highscores> highscores;
    std::string showHighscores;
    Ref<GameObject> screenHighscores;
    int playerID = 123;
    // Fired when the service has taken the result.
    Callback sent;

    static void Reflect(TypeBuilder<SendHighscores>& t);

    // Details of the run being finished, "name: value," each.
    static void AddonInfo(const std::string& name, const std::string& value);
    static void AddonInfo(const std::string& name, const std::string& value, const std::string& remove);
    static void AddonInfo(const std::string& name, int value);
    static void AddonInfo(const std::string& name, float value);
    static void AddonInfo(const std::string& value);
    static void GameOver(int scores, int totalTime, const std::string& form);
    static void GameOver(int scores, const std::string& form);

    void OnEnterName(const std::string& value);
    void SendResult();
    void ShowForm();
    // What the service's answer to the submission of `name` does to the form.
    void OnAnswer(const HttpResult& result, const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool IsCurrentForm() const { return id == IdForm(); }
    void ShowPanel(GameObject* panel);
    void ShowError(const std::string& message);
    void OfferEnteredName();

    bool started = false;
    HttpRequestId connect = 0;
};

// The result waiting to be sent and the name entered for it.
struct PendingHighscore {
    int startTime = 0;
    int timeGame = 0;
    std::string idForm;
    std::string addonInfo;
    std::string addonInfoTemp;
    std::string enteredName;
};

}  // namespace dh
