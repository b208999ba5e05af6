#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class Camera;
class Text;

// Writes what the camera shows to a picture in the data directory for the player to share,
// with a share text in the device's language, and tells the player where the picture is.
// The picture goes with the component.
class ShareImage final : public Behaviour {
public:
    static constexpr const char* fileName = "share-qlotx.png";

    Ref<Camera> cameraScene;
    std::string messageRus = "Текст сообщения";
    std::string messageEng = "Text message";
    std::string message;
    Ref<Button> button;
    std::string destination;
    Ref<Text> notice;  // on an object of its own, shown for `noticeSeconds` after a write
    float noticeSeconds = 6.0f;

    static void Reflect(TypeBuilder<ShareImage>& t);

    void SendImage();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine WriteAfterFrame();
    void Write();
    Routine ShowNotice();
};

}  // namespace dh
