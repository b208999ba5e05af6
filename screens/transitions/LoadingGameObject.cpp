/*
 * Runs a list of loading steps one after another and then opens a scene. Start empties the bar and
 * announces the load to the steps; Update works on the step at currentID until the list is used
 * up. A later Update swaps the bar for the completion object and counts timerRunScene down before
 * it requests the scene.
 */
#include "screens/transitions/LoadingGameObject.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/transitions/LoadingSteps.h"

namespace dh {

namespace {
constexpr float countdownEpsilon = 1e-5f;
}  // namespace

void LoadingGameObject::Reflect(TypeBuilder<LoadingGameObject>& t) {
    t.Field("progressBar", &LoadingGameObject::progressBar)
        .Field("objectComplete", &LoadingGameObject::objectComplete)
        .Field("textCurrentObject", &LoadingGameObject::textCurrentObject)
        .Field("openScene", &LoadingGameObject::openScene)
        .Field("objects", &LoadingGameObject::objects)
        .Field("timerRunScene", &LoadingGameObject::timerRunScene)
        .Method("Complete", &LoadingGameObject::Complete);
}

void LoadingGameObject::Start() {
    if (RectTransform* bar = progressBar.Get()) {
        startSize = bar->sizeDelta.x;
        bar->sizeDelta.x = 0.0f;
    }
    if (objectComplete) objectComplete->SetActive(false);
    for (IScreenLoadingGame* step : LoadingSteps(objects)) step->OnStartLoad(*this);
}

void LoadingGameObject::Update() {
    const std::vector<IScreenLoadingGame*> steps = LoadingSteps(objects);
    const int count = static_cast<int>(steps.size());
    if (currentID < count) {
        workThisFrame = 0;
        long long before = 0;
        // A step that counts no work gets one call a frame. One that counts 30000 pixels a call
        // runs three times: 60000 is still under the share of 65536, 90000 is not.
        do {
            before = workThisFrame;
            if (steps[static_cast<size_t>(currentID)]->OnStepLoad(*this)) ++currentID;
        } while (currentID < count && workThisFrame > before && workThisFrame < workPerFrame);
        // Progress moves by whole steps: one of four done gives 0.25, so a bar 300 wide is drawn
        // 75 wide. An empty list never gets here, so count is not zero.
        percent = static_cast<float>(currentID) / static_cast<float>(count);
        if (RectTransform* bar = progressBar.Get()) bar->sizeDelta.x = std::floor(percent * startSize);
        return;
    }
    if (!completeShown) {
        completeShown = true;
        if (objectComplete) objectComplete->SetActive(true);
        if (textCurrentObject) textCurrentObject->GetGameObject().SetActive(false);
        if (progressBar) progressBar->GetGameObject().SetActive(false);
    }
    timerRunScene -= Time::deltaTime;
    // Frame times do not add up exactly in float: six frames at 60 Hz are the 0.1 s.
    if (timerRunScene > countdownEpsilon) return;
    // Disabled first, so that no further Update requests the scene again.
    SetEnabled(false);
    World::Current().RequestSceneLoad(openScene);
}

void LoadingGameObject::SetProgressText(const std::string& text) {
    if (textCurrentObject) textCurrentObject->text = text;
}

void LoadingGameObject::Complete() {
    const RectTransform* bar = progressBar.Get();
    if (!bar) return;
    const GameObject* parent = bar->GetGameObject().Parent();
    if (!parent) return;
    // Each sibling flips its own state, so a second call undoes the first.
    for (const auto& sibling : parent->Children())
        if (sibling.get() != &bar->GetGameObject()) sibling->SetActive(!sibling->ActiveSelf());
}

}  // namespace dh
