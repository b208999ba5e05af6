#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "screens/transitions/StartRectTransform.h"

namespace dh {

class AudioSource;
class Image;
class Text;

// The level title: the level number before the title text when a level starts, and the
// level-complete title when it ends, each thrown about for a moment as it appears.
class ScreenTitleLevel final : public Behaviour {
public:
    static constexpr float TIMESTEP = 0.04f;
    static constexpr float timeDispose = 0.3f;

    Ref<Text> titleStart;
    Ref<Text> titleComplete;
    Ref<Image> background;
    Ref<AudioSource> audioSource;
    std::function<void()> listenerCompelete;
    float timerStart = 1.75f;
    float timerComplete = 3.0f;
    StartRectTransform titleStartPosition;
    StartRectTransform titleCompletePosition;
    float timeDisposeStep = 0.0f;
    float timeDisposeMark = 0.0f;
    float timerDispose = 0.0f;

    static void Reflect(TypeBuilder<ScreenTitleLevel>& t);

    void ShowStart();
    void ShowStart(int numLevel);
    void ShowCompelete(std::function<void()> listener);
    void ShowCompeleteScreen();
    void Disable();

protected:
    void Awake() override;
    void Update() override;

private:
    void DisposeTitle(float timer, StartRectTransform& snapshot);
    static StartRectTransform Snapshot(Text& title);
};

}  // namespace dh
