/*
 * Steps through the pages with a single index that starts at -1. Start wires the button and then
 * calls NextFrame itself, so the first page is shown by the same code as all later ones. The
 * number of pictures sets the number of pages.
 */
#include "screens/help/HowToPlay.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/help/SoundMute.h"

namespace dh {

void HowToPlay::Reflect(TypeBuilder<HowToPlay>& t) {
    t.Field("imageFrame", &HowToPlay::imageFrame)
        .Field("textCurrentFrame", &HowToPlay::textCurrentFrame)
        .Field("frames", &HowToPlay::frames)
        .Field("description", &HowToPlay::description)
        .Field("buttonNextFrame", &HowToPlay::buttonNextFrame)
        .Method("NextFrame", &HowToPlay::NextFrame);
}

void HowToPlay::OnEnable() { SoundMute::Mute(audioVolume); }

void HowToPlay::OnDisable() { SoundMute::Restore(audioVolume); }

void HowToPlay::Start() {
    if (Button* next = buttonNextFrame.Get()) {
        const Ref<HowToPlay> self(this);
        next->onClick.AddListener([self] {
            if (self) self->NextFrame();
        });
    }
    NextFrame();
}

void HowToPlay::NextFrame() {
    // All descriptions go off first, so the previous page needs no tracking and texts left active
    // in the scene are hidden too.
    for (const Ref<Text>& page : description)
        if (page) page->GetGameObject().SetActive(false);
    if (frames.empty()) return;
    const int count = static_cast<int>(frames.size());
    // With 3 frames, -1 becomes 0 at the start and 2 wraps to 0 after the last page. The empty
    // check above also keeps this from dividing by zero.
    current = (current + 1) % count;
    const auto index = static_cast<std::size_t>(current);
    if (Image* image = imageFrame.Get()) image->sprite = frames[index];
    // There may be fewer descriptions than frames; such a page shows only its picture.
    if (index < description.size() && description[index]) description[index]->GetGameObject().SetActive(true);
    if (Text* counter = textCurrentFrame.Get())
        counter->text = std::to_string(current + 1) + " / " + std::to_string(count);
}

}  // namespace dh
