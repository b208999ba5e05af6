#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/net/HttpResult.h"

namespace dh {

class Button;
class GameObject;
class Text;

// Asks the version service once per app run whether a newer build exists and, if so,
// pauses the game under a notice with the download and store-page buttons.
class ScreenNewVersion : public Behaviour {
public:
    static constexpr const char* BEGIN = "version:";
    static constexpr const char* SPR = ";";
    static bool& IsShow();

    std::string URL;
    std::string game = "game";
    Ref<Text> text;
    std::string googlePlayURL;
    Ref<Button> buttonOpenURL;
    Ref<Button> buttonOpenGoogle;
    Ref<Button> buttonClose;
    Ref<GameObject> screenNotice;

    float startTimeScale = 1.0f;
    std::string apkURL;
    std::string apkVersion;

    static void Reflect(TypeBuilder<ScreenNewVersion>& t);

    void Close();
    void OpenURL();
    void OpenGooglePlay();
    // What the version service's answer does: shows the notice for a newer build.
    void OnAnswer(const HttpResult& result);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    HttpRequestId connect = 0;
};

}  // namespace dh
