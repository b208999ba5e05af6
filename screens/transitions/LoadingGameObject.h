#pragma once

#include <string>
#include <vector>

#include "gore/sprites/IScreenLoadingGame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class GameObject;
class Object;
class RectTransform;
class Text;

// The loading screen: runs its loading steps under a progress bar, then opens the next
// scene. A step that counts its work is called again in the same frame until the frame's
// share of work is done, so loading is not held to one call per frame on a fast machine
// while the bar still moves; the share is a number of pixels, not a time, so that a replay
// loads in the same frames as the run it replays.
class LoadingGameObject final : public Behaviour, public ILoadingScreen {
public:
    Ref<RectTransform> progressBar;
    Ref<GameObject> objectComplete;
    Ref<Text> textCurrentObject;
    std::string openScene = "scene";
    // Shared assets, or objects with a component, that are loading steps; anything else
    // is skipped.
    std::vector<Ref<Object>> objects;
    float startSize = 0.0f;
    float timerRunScene = 0.1f;
    int currentID = 0;
    float percent = 0.0f;

    static void Reflect(TypeBuilder<LoadingGameObject>& t);

    // Texture pixels of damage copies one frame prepares: a few milliseconds of copying.
    static constexpr long long workPerFrame = 1 << 16;

    void SetProgressText(const std::string& text) override;
    void CountWork(long long pixels) override { workThisFrame += pixels; }
    // Switches every sibling of the progress bar on or off.
    void Complete();

protected:
    void Start() override;
    void Update() override;

private:
    bool completeShown = false;
    long long workThisFrame = 0;
};

}  // namespace dh
