#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class Button;
class Image;
class Sprite;
class Text;

// The tutorial: one picture and one description per page, a page counter, and a button
// that turns to the next page, back to the first after the last. Quiet while shown.
class HowToPlay final : public Behaviour {
public:
    Ref<Image> imageFrame;
    Ref<Text> textCurrentFrame;
    std::vector<Ref<Sprite>> frames;
    std::vector<Ref<Text>> description;
    Ref<Button> buttonNextFrame;
    int current = -1;
    float audioVolume = 0.0f;

    static void Reflect(TypeBuilder<HowToPlay>& t);

    void NextFrame();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace dh
