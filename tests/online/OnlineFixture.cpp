/*
 * Builds the surroundings of the online tests: a world, a local highscore service, and interface
 * objects wired to it. StartService comes first where a test needs real answers, because MakeList,
 * MakeForm and LoadMenuParts write the service's address into the objects they build. Objects are
 * either made by hand with only the fields a test needs, or cut out of the shipped menu scene.
 * Components are added to inactive objects and switched on once their fields are set.
 */
#include "tests/online/OnlineFixture.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "online/ElementHighscores.h"
#include "online/Highscores.h"
#include "online/OnlineTypes.h"
#include "online/SendHighscores.h"
#include "platform/core/Application.h"
#include "platform/core/JsonFile.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/PostgresCluster.h"
#include "tests/support/ServiceRequests.h"

namespace dh::test {

void OnlineFixture::SetUp() {
    RegisterOnlineTypes();
    WorldFixture::SetUp();
    // The fallback is relative, so without the variable the tests have to run from the directory
    // that holds "assets".
    const char* assets = std::getenv("DEADHALL_ASSETS");
    Application::SetAssetsPath(assets ? assets : "assets");
    Application::SetVersion("1.4");
    Application::SetSystemLanguage("English");
}

void OnlineFixture::TearDown() {
    WorldFixture::TearDown();
    // Also reached by tests that never started the service or have already stopped it, so Stop has
    // to accept both.
    service.Stop();
}

void OnlineFixture::StartService() {
    // No addend file named: the service uses its shipped setting.
    std::vector<std::string> args = {"--port",        "0",
                                     "--data-dir",    (dataDir / "service").string(),
                                     "--game-info",   "tools/service/game-info.json",
                                     "--admin-routes"};
    // The same tests run once more with the service on PostgreSQL.
    std::string error;
    const std::string database = TestStoreDatabase(error);
    // An error and an empty name mean different things: an error fails the test, while an empty
    // name just leaves out the database argument.
    ASSERT_TRUE(error.empty()) << error;
    if (!database.empty()) args.insert(args.end(), {"--database", database});
    ASSERT_TRUE(service.Start(args, (dataDir / "service.log").string())) << service.Failure();
}

std::string OnlineFixture::Url(const std::string& route) const {
    // The route is given without a leading slash. An empty route gives the base address with its
    // closing slash, which LoadMenuParts relies on.
    return "http://127.0.0.1:" + std::to_string(service.Port()) + "/" + route;
}

HttpResult OnlineFixture::Post(const std::string& route, const HttpFormFields& fields) {
    return PostAndWait(Url(route), fields);
}

void OnlineFixture::Submit(const std::string& game, const std::string& name, int scores) {
    // The exact answer is checked, so a refused result fails here and not later as a missing row.
    ASSERT_EQ(Post("highscores", HighscoreSubmission(game, name, scores)).body, "players:added");
}

void OnlineFixture::ArmFault(const std::string& route, const std::string& mode) {
    // The fault is armed for a single request, so anything else sent to that route first would use
    // it up.
    ASSERT_TRUE(Post("admin/fault", {{"route", route}, {"mode", mode}, {"count", "1"}}).success);
}

namespace {

// The object at `path` below the canvas ("Canvas/Menu/Screens"); null when none.
nlohmann::json* ChildAt(nlohmann::json& canvas, const std::string& path) {
    nlohmann::json* at = &canvas;
    // Skips the first name, the canvas itself. For "Canvas/Menu/Screens" the loop takes "Menu"
    // from 7 to 11, then "Screens" from 12 to 19, and ends as 20 is past the length.
    std::size_t from = path.find('/') + 1;
    while (at && from <= path.size()) {
        const std::size_t end = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, end - from);
        nlohmann::json* next = nullptr;
        // Asking with contains first keeps operator[] from adding an empty "children" entry to an
        // object without any.
        if (at->contains("children"))
            for (nlohmann::json& child : (*at)["children"])
                if (child["name"] == name) next = &child;
        // Becomes null when no child has the name, which ends the loop and is returned as "not
        // found".
        at = next;
        from = end + 1;
    }
    return at;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void OnlineFixture::LoadMenuParts(const std::vector<std::string>& paths) {
    const std::string file = Application::AssetsPath() + "/scenes/main_menu.json";
    const JsonFile menu = JsonFile::Read(file);
    ASSERT_TRUE(menu.Ok()) << menu.Error();
    nlohmann::json shipped = menu.Root();
    nlohmann::json* canvas = nullptr;
    for (nlohmann::json& root : shipped["objects"])
        if (root["name"] == "Canvas") canvas = &root;
    ASSERT_NE(canvas, nullptr);

    nlohmann::json cut = {
        {"name", "Canvas"}, {"components", (*canvas)["components"]}, {"children", nlohmann::json::array()}};
    std::vector<std::pair<std::string, std::string>> moved;
    for (const std::string& path : paths) {
        const nlohmann::json* part = ChildAt(*canvas, path);
        ASSERT_NE(part, nullptr) << path;
        // The part is copied with everything below it and hung directly under the new canvas,
        // however deep it was before.
        cut["children"].push_back(*part);
        moved.emplace_back(path, "Canvas/" + (*part)["name"].get<std::string>());
    }
    std::string text = nlohmann::json{{"objects", {cut}}}.dump();
    // Paths stored in the scene have to follow the move: "Canvas/Menu/Screens/Form" becomes
    // "Canvas/Screens/Form". The opening quote ties the match to the start of a string, and
    // leaving out the closing one lets longer paths match too.
    for (const auto& [from, to] : moved) ReplaceAll(text, "\"" + from, "\"" + to);
    // Without a running service the port is 0, and the addresses point to port 1, where requests
    // are expected to fail.
    ReplaceAll(text, "http://127.0.0.1:8790/", service.Port() ? Url("") : "http://127.0.0.1:1/");
    ASSERT_TRUE(world->LoadSceneFromJson("main_menu", nlohmann::json::parse(text), file));
}

OnlineFixture::Row OnlineFixture::MakeRow(const std::string& name, GameObject* parent) {
    Row made;
    made.object = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    // The height has a fraction so that tests can tell where the list uses it exactly and where it
    // works with whole numbers.
    RectTransform::Of(*made.object).sizeDelta = {200.0f, 30.5f};
    made.row = made.object->AddComponent<ElementHighscores>();
    const char* parts[] = {"Position", "Name", "Scores"};
    Ref<Text>* fields[] = {&made.row->position, &made.row->playerName, &made.row->scores};
    for (int i = 0; i < 3; ++i)
        *fields[i] = GameObject::Create(parts[i], &made.object->GetTransform())->AddComponent<Text>();
    made.row->mark = GameObject::Create("Mark", &made.object->GetTransform())->AddComponent<Image>();
    return made;
}

OnlineFixture::List OnlineFixture::MakeList(GameObject& holder, const std::string& id, const std::string& game,
                                            int amount) {
    const bool wasActive = holder.ActiveSelf();
    // Adding a component to an active object could start it before its fields are set, so the
    // holder is off while the list is built.
    holder.SetActive(false);
    List made;
    GameObject* view = GameObject::Create(id + " View", &holder.GetTransform());
    made.content = GameObject::Create("Content", &view->GetTransform());
    view->AddComponent<ScrollRect>()->content = &RectTransform::Of(*made.content);
    made.templateRow = MakeRow("Row", made.content);
    // The own row hangs under the holder and not under the scrolled content, so it is not one of
    // the list's rows.
    made.ownRow = MakeRow("Own", &holder);
    made.status = GameObject::Create(id + " Status", &holder.GetTransform())->AddComponent<Text>();
    made.list = holder.AddComponent<Highscores>();
    made.list->ID = id;
    made.list->URL = Url("highscores");
    made.list->game = game;
    made.list->amount = amount;
    made.list->days = 7;
    made.list->status = made.status;
    made.list->elementOfList = made.templateRow.row;
    made.list->elementCurrentPlayer = made.ownRow.row;
    made.list->containerList = &RectTransform::Of(*made.content);
    // Restores the earlier state instead of always switching on, so a caller can add several lists
    // to an inactive holder and activate it later.
    holder.SetActive(wasActive);
    return made;
}

OnlineFixture::Form OnlineFixture::MakeForm(const std::string& game, int scores) {
    // The score and the form's id are static and must be there before the form starts. The id
    // "form" matches the one given to the component below.
    SendHighscores::GameOver(scores, 90, "form");
    Form made;
    made.screenHighscores = GameObject::Create("Highscores Screen");
    // MakeList leaves an inactive holder inactive, so this list stays asleep until its screen is
    // opened.
    made.screenHighscores->SetActive(false);
    made.list = MakeList(*made.screenHighscores, "best", game, 5);

    made.object = GameObject::Create("Submit");
    made.object->SetActive(false);
    made.screenFrom = GameObject::Create("Form", &made.object->GetTransform());
    made.screenSending = GameObject::Create("Sending", &made.object->GetTransform());
    made.screenError = GameObject::Create("Error", &made.object->GetTransform());
    made.back = GameObject::Create("Back", &made.screenError->GetTransform())->AddComponent<Button>();
    made.error = GameObject::Create("Message", &made.screenError->GetTransform())->AddComponent<Text>();
    made.name = GameObject::Create("Name", &made.screenFrom->GetTransform())->AddComponent<InputField>();
    made.send = GameObject::Create("Send", &made.screenFrom->GetTransform())->AddComponent<Button>();
    made.scores = GameObject::Create("Scores", &made.screenFrom->GetTransform())->AddComponent<Text>();
    made.form = made.object->AddComponent<SendHighscores>();
    made.form->id = "form";
    made.form->URL = Url("highscores");
    made.form->game = game;
    made.form->playerName = made.name;
    made.form->buttonSend = made.send;
    made.form->scoresDisplay = made.scores;
    made.form->screenFrom = made.screenFrom;
    made.form->screenSending = made.screenSending;
    made.form->screenError = made.screenError;
    made.form->errorDisplay = made.error;
    made.form->highscores = made.list.list;
    // Names the list to show by its ID, so it has to match the "best" passed to MakeList above.
    made.form->showHighscores = "best";
    made.form->screenHighscores = made.screenHighscores;
    made.object->SetActive(true);
    // One step lets the form start up before the test touches it.
    Step();
    return made;
}

}  // namespace dh::test
