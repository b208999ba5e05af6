// The highscore service's answer to a submission, read into the submission form.
#include <cstdint>

#include "online/OnlineTypes.h"
#include "online/SendHighscores.h"
#include "platform/core/Application.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/fuzz/FuzzAnswer.h"

namespace {

// Lays out a form with three sibling screens (entry, sending, error). The message text sits under
// the error screen, the name field and the send button under the entry screen, so switching a
// screen takes its controls with it.
dh::SendHighscores* MakeForm() {
    dh::RegisterCoreTypes();
    dh::RegisterOnlineTypes();
    dh::Application::SetHeadless(true);
    new dh::World();
    dh::GameObject* object = dh::GameObject::Create("Submit");
    // Inactive before the component is added, so the form is not live while its references are
    // still unset.
    object->SetActive(false);
    auto* form = object->AddComponent<dh::SendHighscores>();
    form->id = "form";
    form->screenFrom = dh::GameObject::Create("Form", &object->GetTransform());
    form->screenSending = dh::GameObject::Create("Sending", &object->GetTransform());
    form->screenError = dh::GameObject::Create("Error", &object->GetTransform());
    form->errorDisplay =
        dh::GameObject::Create("Message", &form->screenError->GetTransform())->AddComponent<dh::Text>();
    form->playerName =
        dh::GameObject::Create("Name", &form->screenFrom->GetTransform())->AddComponent<dh::InputField>();
    form->buttonSend = dh::GameObject::Create("Send", &form->screenFrom->GetTransform())->AddComponent<dh::Button>();
    return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dh::LogCapture quiet;
    // One form serves the whole process; the screen and message left by one answer are the
    // starting state of the next.
    static dh::SendHighscores* form = MakeForm();
    quiet.Clear();
    // The first byte decides the branch: 0 is a success with status 200, 1 a failed connection
    // with status 0, 3 a failure with status 500. The name is fixed, so the answer alone varies.
    form->OnAnswer(dh::fuzz::AnswerOf(data, size), "Alice");
    dh::World::Current().Frame(0.02f);
    return 0;
}
