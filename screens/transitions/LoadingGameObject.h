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

// The loading screen: runs its loading steps one frame at a time under a progress bar,
// then opens the next scene.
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

    void SetProgressText(const std::string& text) override;
    // Switches every sibling of the progress bar on or off.
    void Complete();

protected:
    void Start() override;
    void Update() override;

private:
    bool completeShown = false;
};

}  // namespace dh
