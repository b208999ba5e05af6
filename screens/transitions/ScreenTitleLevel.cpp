/*
 * Shows a title at the start of a level and another at its end, each shaken for a while by
 * scrambling its rectangle. ShowStart and ShowCompelete prepare the objects and take a snapshot of
 * the title's placement, and Update then runs the matching countdown and passes it to
 * DisposeTitle. The two phases share the background, the sound and the scramble state. A
 * timerStart of exactly 0 marks the start phase as over.
 */
#include "screens/transitions/ScreenTitleLevel.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "publisher/services/AdMoments.h"

namespace dh {

void ScreenTitleLevel::Reflect(TypeBuilder<ScreenTitleLevel>& t) {
    t.Field("titleStart", &ScreenTitleLevel::titleStart)
        .Field("titleComplete", &ScreenTitleLevel::titleComplete)
        .Field("timerStart", &ScreenTitleLevel::timerStart)
        .Field("timerComplete", &ScreenTitleLevel::timerComplete)
        .Method("ShowStart", static_cast<void (ScreenTitleLevel::*)()>(&ScreenTitleLevel::ShowStart))
        .Method("ShowCompeleteScreen", &ScreenTitleLevel::ShowCompeleteScreen)
        .Method("Disable", &ScreenTitleLevel::Disable);
}

void ScreenTitleLevel::Awake() {
    background = GetComponent<Image>();
    audioSource = GetComponent<AudioSource>();
}

StartRectTransform ScreenTitleLevel::Snapshot(Text& title) {
    return StartRectTransform(RectTransform::Of(title.GetGameObject()));
}

void ScreenTitleLevel::ShowStart() {
    if (titleStart) titleStart->GetGameObject().SetActive(true);
    GetGameObject().SetActive(true);
    if (Image* image = background.Get()) image->raycastTarget = true;
    if (titleStart) titleStartPosition = Snapshot(*titleStart);
    if (AudioSource* audio = audioSource.Get()) audio->Play();
    if (titleComplete) {
        titleComplete->GetGameObject().SetActive(false);
        KorvelGame::AdMoments::HideAds();
    }
}

void ScreenTitleLevel::ShowStart(int numLevel) {
    ShowStart();
    // The number goes before the text already there: level 3 and " night" give "3 night".
    if (titleStart) titleStart->text = std::to_string(numLevel) + titleStart->text;
}

void ScreenTitleLevel::ShowCompelete(std::function<void()> listener) {
    listenerCompelete = std::move(listener);
    if (Image* image = background.Get()) image->SetEnabled(false);
    if (titleComplete) {
        titleComplete->GetGameObject().SetActive(false);
        titleCompletePosition = Snapshot(*titleComplete);
    }
    KorvelGame::AdMoments::HideAds();
    // Ends a start title that is still counting, so Update goes on to the completion branch.
    timerStart = 0.0f;
    GetGameObject().SetActive(true);
    // The completion title stays hidden for these 5 seconds, and timerComplete stands still
    // because Update counts it only while that title is active. The string is the name Reflect
    // registers.
    Invoke("ShowCompeleteScreen", 5.0f);
    if (titleStart) titleStart->GetGameObject().SetActive(false);
}

void ScreenTitleLevel::ShowCompeleteScreen() {
    if (Image* image = background.Get()) image->SetEnabled(true);
    if (titleComplete) titleComplete->GetGameObject().SetActive(true);
    KorvelGame::AdMoments::LevelCompleteTitleShown();
    if (AudioSource* audio = audioSource.Get()) audio->Play();
}

void ScreenTitleLevel::Disable() { GetGameObject().SetActive(false); }

void ScreenTitleLevel::Update() {
    // A stopped game holds both countdowns, and the division below needs a scale other than zero.
    if (Time::timeScale == 0.0f) return;
    // Undoes the time scale: at 0.5 a deltaTime of 0.01 counts as 0.02, so titles last equally
    // long in slow motion.
    const float unscaled = Time::deltaTime / Time::timeScale;
    if (timerStart != 0.0f) {
        timerStart -= unscaled;
        DisposeTitle(timerStart, titleStartPosition);
        if (timerStart <= 0.0f) {
            // Removes the negative remainder, which the test above would otherwise take for a
            // running countdown.
            timerStart = 0.0f;
            GetGameObject().SetActive(false);
        }
    } else if (titleComplete && titleComplete->GetGameObject().ActiveInHierarchy()) {
        timerComplete -= unscaled;
        DisposeTitle(timerComplete, titleCompletePosition);
        if (timerComplete <= 0.0f && listenerCompelete) listenerCompelete();
    }
}

void ScreenTitleLevel::DisposeTitle(float timer, StartRectTransform& snapshot) {
    // A timer above the last one seen means a new countdown, so the end of the shaking is set
    // afresh: a timer of 3 and a timeDispose of 1 would shake from 3 down to 2.
    if (timeDisposeMark == 0.0f || timer > timerDispose) {
        timeDisposeMark = timer - timeDispose;
    } else if (timer <= timeDisposeMark) {
        // A nonzero step shows that the title was scrambled, so the placement is restored once and
        // not in every later frame.
        if (timeDisposeStep != 0.0f) {
            timeDisposeStep = 0.0f;
            snapshot.Reset();
        }
        return;
    }
    timerDispose = timer;
    // Limits scrambling to once per TIMESTEP whatever the frame rate. With a TIMESTEP of 0.1,
    // timers 2.95 and 2.91 both give 30, and 2.89 gives 29 and a new scramble.
    const float step = std::ceil(timer / TIMESTEP);
    if (step == timeDisposeStep) return;
    timeDisposeStep = step;
    snapshot.Scramble();
}

}  // namespace dh
