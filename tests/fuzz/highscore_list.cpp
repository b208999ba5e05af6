// The highscore service's answer to a list request, read into a list with its rows and
// status text.
#include <cstdint>

#include "online/ElementHighscores.h"
#include "online/Highscores.h"
#include "online/OnlineTypes.h"
#include "online/PlayerHighscores.h"
#include "platform/core/Application.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/fuzz/FuzzAnswer.h"

namespace {

// Builds one row under the given parent, with position, name and scores as separate Text objects
// below it. MakeList calls it twice: once for the template inside the scrolled content, once for
// the player's own row beside the view.
dh::ElementHighscores* MakeRow(const char* name, dh::GameObject& parent) {
    dh::GameObject* object = dh::GameObject::Create(name, &parent.GetTransform());
    dh::RectTransform::Of(*object).sizeDelta = {200.0f, 30.0f};
    auto* row = object->AddComponent<dh::ElementHighscores>();
    row->position = dh::GameObject::Create("Position", &object->GetTransform())->AddComponent<dh::Text>();
    row->playerName = dh::GameObject::Create("Name", &object->GetTransform())->AddComponent<dh::Text>();
    row->scores = dh::GameObject::Create("Scores", &object->GetTransform())->AddComponent<dh::Text>();
    return row;
}

// Runs once per process. Types are registered and the world made before the first object is
// created; the world's pointer is not kept, as later code reaches it through World::Current().
dh::Highscores* MakeList() {
    dh::RegisterCoreTypes();
    dh::RegisterOnlineTypes();
    dh::Application::SetHeadless(true);
    new dh::World();
    dh::GameObject* holder = dh::GameObject::Create("Lists");
    // The holder stays inactive while the fields below are filled in, and nothing here activates
    // it afterwards; the list is driven by calling OnAnswer directly.
    holder->SetActive(false);
    dh::GameObject* view = dh::GameObject::Create("View", &holder->GetTransform());
    dh::GameObject* content = dh::GameObject::Create("Content", &view->GetTransform());
    view->AddComponent<dh::ScrollRect>()->content = &dh::RectTransform::Of(*content);
    auto* list = holder->AddComponent<dh::Highscores>();
    list->ID = "week";
    list->amount = 5;
    list->showOnLoad = true;
    list->status = dh::GameObject::Create("Status", &holder->GetTransform())->AddComponent<dh::Text>();
    list->elementOfList = MakeRow("Row", *content);
    list->elementCurrentPlayer = MakeRow("Own", *holder);
    list->containerList = &dh::RectTransform::Of(*content);
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dh::LogCapture quiet;
    // Built on the first input and shared by those that follow, so whatever one answer leaves in
    // the list is still there for the next.
    static dh::Highscores* list = MakeList();
    quiet.Clear();
    const dh::HttpResult answer = dh::fuzz::AnswerOf(data, size);
    // Parsed directly as well, so the body reaches the parser even when the first byte makes a
    // failure: byte 1 gives success false and status 0, and the bytes after it are still read
    // here.
    dh::PlayerHighscores::Parse(answer.body);
    // Drops the rows of the previous input, so that OnAnswer starts with an empty showPlayers.
    list->showPlayers.clear();
    list->OnAnswer(answer);
    dh::World::Current().Frame(0.02f);
    return 0;
}
