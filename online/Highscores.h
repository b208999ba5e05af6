#pragma once

#include <string>
#include <vector>

#include "online/PlayerHighscores.h"
#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/net/HttpResult.h"

namespace dh {

class Button;
class ElementHighscores;
class GameObject;
class RectTransform;
class Text;

// One best list of the highscore service; several on one object are the tabs of a screen.
class Highscores : public Behaviour {
public:
    static constexpr int VERSION = 1;

    // The final score of the last finished run; kept masked in memory.
    static int Scores();
    static void SetScores(int value);
    static std::string& CurrentPlayerName();
    static std::string& CurrentGameMode();
    // Russian texts, and the language flag sent to the service.
    static bool& Russian();

    std::string ID;
    std::string URL;
    std::string game = "game";
    int days = 0;
    int amount = 10;
    Ref<Text> status;
    Ref<GameObject> stateLoad;
    Ref<ElementHighscores> elementOfList;
    Ref<ElementHighscores> elementCurrentPlayer;
    Ref<RectTransform> containerList;
    Ref<Button> buttonLoad;
    Ref<Button> buttonGroup;
    Ref<Button> buttonShow;
    bool showOnLoad = false;
    CallbackList<> onLoadCompleted;
    CallbackList<> onLoadError;

    std::vector<PlayerElement> showPlayers;
    std::string showTextServer;

    static void Reflect(TypeBuilder<Highscores>& t);

    void LoadHighscores();
    void LoadHighscores(const std::string& id);
    void ShowHighscores(const std::string& id, const std::string& playerName);
    void ShowHighscores();
    void Show();
    void LoadList();
    void ResetList();
    void ShowAsInsert();
    void ShowAsGroup();

    // The rows under the template's parent, the template first among them.
    std::vector<ElementHighscores*> Rows() const;
    // What the service's answer to a list request does to the list.
    void OnAnswer(const HttpResult& result);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Highscores*> OnSameObject() const;
    void AddRows();
    bool SameButtons() const;

    HttpRequestId connect = 0;
};

}  // namespace dh
