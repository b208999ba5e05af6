/*
 * Posts the game name, version and language flag when the component starts, and turns a usable
 * answer into a notice that stops time and sound. Start either closes at once, when a notice was
 * already shown, or sends the request; OnAnswer then parses the reply and either closes or pauses.
 * Close undoes the pause and destroys both the notice and this component. The shown flag lives in
 * world state, so it does not go away with the component.
 */
#include "online/ScreenNewVersion.h"

#include "online/OnlineRequests.h"
#include "online/OnlineScreens.h"
#include "online/UrlOpener.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Utf8Text.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/SimpleLocalisation.h"

namespace dh {

namespace {

// Whether the new version notice was shown.
struct NewVersionNotice {
    bool isShow = false;
};

}  // namespace

bool& ScreenNewVersion::IsShow() { return WorldState<NewVersionNotice>().isShow; }

void ScreenNewVersion::Reflect(TypeBuilder<ScreenNewVersion>& t) {
    t.Field("URL", &ScreenNewVersion::URL)
        .Field("game", &ScreenNewVersion::game)
        .Field("text", &ScreenNewVersion::text)
        .Field("googlePlayURL", &ScreenNewVersion::googlePlayURL)
        .Field("buttonOpenURL", &ScreenNewVersion::buttonOpenURL)
        .Field("buttonOpenGoogle", &ScreenNewVersion::buttonOpenGoogle)
        .Field("buttonClose", &ScreenNewVersion::buttonClose)
        .Field("screenNotice", &ScreenNewVersion::screenNotice)
        .Method("Close", &ScreenNewVersion::Close)
        .Method("OpenURL", &ScreenNewVersion::OpenURL)
        .Method("OpenGooglePlay", &ScreenNewVersion::OpenGooglePlay);
}

void ScreenNewVersion::Start() {
    Log::Info(Application::Version());
    // Taken before the first possible Close, which puts this value back.
    startTimeScale = Time::timeScale;
    // Only a notice that really appeared sets the flag, so an answer without a version lets a
    // later instance ask again.
    if (IsShow()) {
        Close();
        return;
    }
    const HttpFormFields fields = {{"game", game},
                                   {"version", Application::Version()},
                                   {"russian", SimpleLocalisation::IsSystemLanguageRussian() ? "True" : "False"}};
    // The callbacks hold a Ref and test it, because the component may be destroyed before they
    // run.
    const Ref<ScreenNewVersion> self(this);
    connect = OnlineRequests::PostForm(URL, fields, [self](const HttpResult& result) {
        if (self) self->OnAnswer(result);
    });
    const auto bind = [self](Button* button, void (ScreenNewVersion::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (ScreenNewVersion* screen = self.Get()) (screen->*action)();
            });
    };
    bind(buttonOpenURL.Get(), &ScreenNewVersion::OpenURL);
    bind(buttonOpenGoogle.Get(), &ScreenNewVersion::OpenGooglePlay);
    bind(buttonClose.Get(), &ScreenNewVersion::Close);
}

void ScreenNewVersion::OnDestroy() {
    if (connect) OnlineRequests::Cancel(connect);
    connect = 0;
}

void ScreenNewVersion::OnAnswer(const HttpResult& result) {
    // Cleared first, so that OnDestroy does not cancel a request that has already finished.
    connect = 0;
    const std::string& body = result.body;
    // An answer with broken text is no version answer: it is never shown.
    const bool readable = Utf8Text::IsWellFormed(body);
    if (result.success && readable && body.starts_with(BEGIN)) {
        // "version:1.4;abc" splits at 11, and 11 - 8 leaves three characters: version "1.4",
        // address "abc". Only the first separator counts; later ones stay in the address.
        const auto split = body.find(SPR);
        // Without a separator the answer names a version but no download address.
        apkVersion = body.substr(std::string(BEGIN).size(),
                                 split == std::string::npos ? std::string::npos : split - std::string(BEGIN).size());
        apkURL = split == std::string::npos ? std::string() : body.substr(split + 1);
    } else if (!body.empty()) {
        Log::Warning("ScreenNewVersion.error:" + result.error + "\n" + Utf8Text::Escaped(body));
    }
    // A failed or unreadable answer also ends here, since apkVersion is then still empty.
    if (apkVersion.empty() || apkVersion == apkURL) {
        Close();
        return;
    }
    Time::timeScale = 0.0f;
    AudioListener::Pause() = true;
    if (text) text->text = text->Fit(apkVersion);
    if (GameObject* notice = screenNotice.Get()) {
        OnlineScreens::Show(notice);
        notice->GetTransform().SetAsLastSibling();
    }
    IsShow() = true;
}

void ScreenNewVersion::Close() {
    // Start and OnAnswer also call this without having paused anything; time and sound are touched
    // only when both are stopped.
    if (AudioListener::Pause() && Time::timeScale == 0.0f) {
        OnlineScreens::Close(screenNotice.Get());
        AudioListener::Pause() = false;
        Time::timeScale = startTimeScale;
    }
    if (GameObject* notice = screenNotice.Get()) Destroy(notice);
    Destroy(this);
}

// After an answer without a separator apkURL is empty, which UrlOpener refuses with a warning.
void ScreenNewVersion::OpenURL() { UrlOpener::Open(apkURL); }

void ScreenNewVersion::OpenGooglePlay() { UrlOpener::Open(googlePlayURL); }

}  // namespace dh
