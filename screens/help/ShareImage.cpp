/*
 * Saves the drawn frame as a PNG under the persistent data path and deletes it when the component
 * is destroyed. A press starts a routine that waits one frame, after which Write captures, crops
 * and saves the picture and starts the notice. `destination` ties the steps together: it is set
 * only after a successful save, appears in the notice and tells OnDestroy what to remove.
 */
#include "screens/help/ShareImage.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/GameLanguage.h"
#include "run/SimpleLocalisation.h"

namespace dh {

void ShareImage::Reflect(TypeBuilder<ShareImage>& t) {
    t.Field("cameraScene", &ShareImage::cameraScene)
        .Field("messageRus", &ShareImage::messageRus)
        .Field("messageEng", &ShareImage::messageEng)
        .Field("button", &ShareImage::button)
        .Field("notice", &ShareImage::notice)
        .Field("noticeSeconds", &ShareImage::noticeSeconds, Within<float>{0.0f, 60.0f})
        .Method("SendImage", &ShareImage::SendImage);
}

void ShareImage::Start() {
    if (Button* share = button.Get()) {
        const Ref<ShareImage> self(this);
        share->onClick.AddListener([self] {
            if (self) self->SendImage();
        });
    }
    if (!cameraScene) cameraScene = Camera::Main();
    if (Text* shown = notice.Get()) shown->GetGameObject().SetActive(false);
    message = SimpleLocalisation::IsSystemLanguageRussian() ? messageRus : messageEng;
}

void ShareImage::SendImage() { StartRoutine(WriteAfterFrame()); }

Routine ShareImage::WriteAfterFrame() {
    // The frame of the press is drawn before the next one begins.
    co_await NextFrame();
    Write();
}

void ShareImage::Write() {
    const Display* display = Display::Current();
    std::unique_ptr<Texture2D> frame = display ? display->CaptureTexture() : nullptr;
    if (!frame) {
        Log::Error("ShareImage: nothing has been drawn to share");
        return;
    }
    // The camera only limits the size; the pixels come from the display capture. A 1280x720 camera
    // with a 1920x1080 frame gives a 1280x720 picture starting at the frame's pixel (0, 0), and
    // without a camera the whole frame is kept.
    const Camera* camera = cameraScene.Get();
    const int width = camera ? std::min(camera->PixelWidth(), frame->Width()) : frame->Width();
    const int height = camera ? std::min(camera->PixelHeight(), frame->Height()) : frame->Height();
    Texture2D picture(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, frame->GetPixel(x, y));
    const std::string path = (std::filesystem::path(Application::PersistentDataPath()) / fileName).string();
    // A failed save leaves `destination` as it was, so a picture from an earlier press is still
    // removed later. The file name is fixed, so repeated presses write to the same path and leave
    // one file to delete.
    if (!picture.SavePng(path, false)) return;
    destination = path;
    if (notice) StartRoutine(ShowNotice());
}

Routine ShareImage::ShowNotice() {
    Text* shown = notice.Get();
    shown->text = GameLanguage::Pick("Снимок сохранён до выхода из меню: ",
                                     "Picture saved until you leave the menu: ") +
                  destination;
    shown->GetGameObject().SetActive(true);
    co_await WaitSecondsUnscaled(noticeSeconds);
    // The reference is resolved again because the text may have been destroyed during the wait.
    if (Text* still = notice.Get()) still->GetGameObject().SetActive(false);
}

void ShareImage::OnDestroy() {
    if (destination.empty()) return;
    // With an error code the removal reports failure instead of throwing, and a file that is
    // already gone does not count as an error.
    std::error_code error;
    std::filesystem::remove(destination, error);
    if (error) Log::Warning("ShareImage: cannot remove '" + destination + "': " + error.message());
    destination.clear();
}

}  // namespace dh
