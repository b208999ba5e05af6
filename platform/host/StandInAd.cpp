#include "platform/host/StandInAd.h"

#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dh {

namespace {

constexpr const char* templateName = "templates/host_ad";

struct Shown {
    Ref<GameObject> root;
    std::string kind;
};
Shown shown;

const char* PartOf(StandInAd::Size size) { return size == StandInAd::Size::Card ? "Card" : "Full"; }

void TakeDown() {
    if (GameObject* root = shown.root.Get()) Destroy(root);
    shown.root = {};
}

}  // namespace

bool StandInAd::Show(Size size, const std::string& kind, std::function<void()> onClose) {
    TakeDown();
    const auto* original = World::Exists() ? AssetStore::Load<GameObject>(templateName) : nullptr;
    if (!original) {
        Log::Warning(std::string("Desktop host: no ") + templateName + "; the advertisement is not shown");
        return false;
    }
    GameObject* root = Instantiate(*original);
    DontDestroyOnLoad(*root);
    Transform* part = root->GetTransform().Find(PartOf(size));
    if (!part) {
        Log::Warning(std::string("Desktop host: ") + templateName + " has no " + PartOf(size) +
                     "; the advertisement is not shown");
        // The copy already exists and is kept across scene loads, so it would linger if not
        // destroyed here.
        Destroy(root);
        return false;
    }
    part->GetGameObject().SetActive(true);
    for (Text* text : part->GetGameObject().GetComponentsInChildren<Text>(true))
        if (text->GetGameObject().Name() == "Kind") text->text = kind;
    for (Button* button : part->GetGameObject().GetComponentsInChildren<Button>(true))
        if (button->GetGameObject().Name() == "Close")
            button->onClick.AddListener([closed = std::move(onClose)] {
                // Taken down before the action runs, so an action that shows another advertisement
                // does not lose it again.
                TakeDown();
                if (closed) closed();
            });
    shown = {Ref<GameObject>(root), kind};
    return true;
}

void StandInAd::Hide(const std::string& kind) {
    if (Showing(kind)) TakeDown();
}

// TakeDown leaves the kind as it was, so the kind counts only while there is a root.
bool StandInAd::Showing(const std::string& kind) { return shown.root && shown.kind == kind; }

void StandInAd::Remove() { TakeDown(); }

}  // namespace dh
