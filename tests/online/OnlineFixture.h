#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/net/HttpClient.h"
#include "tests/support/ServiceProcess.h"
#include "tests/support/WorldFixture.h"

namespace dh {

class Button;
class ElementHighscores;
class Highscores;
class InputField;
class SendHighscores;
class Text;

namespace test {

// The online layer on a fresh world, with the local service (on its shipped settings,
// so the secret of the check values must agree with the game's) when a test starts it.
class OnlineFixture : public WorldFixture {
protected:
    struct Row {
        GameObject* object = nullptr;
        ElementHighscores* row = nullptr;
    };
    // A list on `holder`, its template row under a content object of its own.
    struct List {
        Highscores* list = nullptr;
        Row templateRow;
        Row ownRow;
        GameObject* content = nullptr;
        Text* status = nullptr;
    };
    struct Form {
        GameObject* object = nullptr;
        SendHighscores* form = nullptr;
        InputField* name = nullptr;
        Button* send = nullptr;
        Button* back = nullptr;
        Text* scores = nullptr;
        Text* error = nullptr;
        GameObject* screenFrom = nullptr;
        GameObject* screenSending = nullptr;
        GameObject* screenError = nullptr;
        GameObject* screenHighscores = nullptr;
        List list;
    };

    void SetUp() override;
    void TearDown() override;

    void StartService();
    std::string Url(const std::string& route) const;
    // A request of the test itself, waited for.
    HttpResult Post(const std::string& route, const HttpFormFields& fields);
    // A valid submission straight to the service.
    void Submit(const std::string& game, const std::string& name, int scores);
    void ArmFault(const std::string& route, const std::string& mode);

    // Loads the shipped main menu cut down to the objects at `paths` ("Canvas/Version Notice"), each
    // lifted to a child of the canvas under its own name, with every online address on the local
    // service (or on a closed port while none runs).
    void LoadMenuParts(const std::vector<std::string>& paths);

    List MakeList(GameObject& holder, const std::string& id, const std::string& game, int amount);
    // The form for id "form", also the run's current form, with its list on the highscore screen.
    Form MakeForm(const std::string& game, int scores);

    service::ServiceProcess service;

private:
    static Row MakeRow(const std::string& name, GameObject* parent);
};

}  // namespace test
}  // namespace dh
