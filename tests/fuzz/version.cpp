// The version service's answer, read by the new-version notice.
#include <cstdint>

#include "online/OnlineTypes.h"
#include "online/ScreenNewVersion.h"
#include "online/UrlOpener.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "tests/fuzz/FuzzAnswer.h"

// Passes the input as a server answer to a fresh notice, presses its buttons if it is showing,
// then clears up for the next input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dh::LogCapture quiet;
    // The world is built on the first input and reused until the process ends, so whatever an
    // input changes has to be undone below.
    static dh::World* world = [] {
        dh::RegisterCoreTypes();
        dh::RegisterOnlineTypes();
        dh::Application::SetHeadless(true);
        // An opener that does nothing keeps OpenURL from having effects outside the process.
        dh::UrlOpener::SetOpener([](const std::string&) {});
        return new dh::World();
    }();
    quiet.Clear();
    // The notice closes itself (and is destroyed) after most answers, so each input
    // gets its own.
    dh::GameObject* menu = dh::GameObject::Create("Menu");
    dh::GameObject* notice = dh::GameObject::Create("Notice", &menu->GetTransform());
    notice->SetActive(false);
    dh::GameObject* holder = dh::GameObject::Create("Version Check");
    holder->SetActive(false);
    auto* check = holder->AddComponent<dh::ScreenNewVersion>();
    check->screenNotice = notice;
    check->text = dh::GameObject::Create("Version", &notice->GetTransform())->AddComponent<dh::Text>();
    check->OnAnswer(dh::fuzz::AnswerOf(data, size));
    if (dh::ScreenNewVersion::IsShow()) {
        check->OpenURL();
        check->Close();
    }
    world->Destroy(menu);
    world->Destroy(holder);
    // Running a frame lets the world finish the destruction before the next input; the notice goes
    // with its parent menu.
    world->Frame(0.02f);
    // These values are global and outlive the objects. Left as they are, they would make one
    // input's result depend on those before it.
    dh::ScreenNewVersion::IsShow() = false;
    dh::Time::timeScale = 1.0f;
    dh::AudioListener::Pause() = false;
    return 0;
}
