/*
 * Queues UI forms, opens them on the next Update and tracks them by serial id until they close.
 * OpenUIForm only adds a loading entry; Update passes each to Open, which makes the object, fills
 * in its UIFormLogic and runs the hooks. Those hooks may open or close forms and so change the
 * list, which is why entries are looked up again by id and not held across a hook.
 */
#include "platform/framework/UIFormManager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/framework/BuiltinResources.h"
#include "platform/framework/UIFormLogic.h"

namespace dh {

UIFormManager::UIFormManager(const BuiltinResources& resources) {
    // Resources are captured by reference, so they must outlive this manager or its default
    // loader.
    formLoader = [&resources](const std::string& assetName, Transform& parent, std::string& error) -> GameObject* {
        std::optional<nlohmann::json> data = resources.ReadJson(assetName, error);
        if (!data) return nullptr;
        GameObject* made = World::Current().CreateFromJson(*data, resources.PathOf(assetName), &parent);
        if (!made) error = "its data could not be read (see above)";
        return made;
    };
}

std::optional<int> UIFormManager::OpenUIForm(const std::string& assetName, const std::string& groupName,
                                             bool allowMultiInstance, bool pauseCoveredUIForm, UserData userData) {
    // Loading entries count too, so two requests in one frame cannot both get through.
    if (!allowMultiInstance && (HasUIForm(assetName) || IsLoadingUIForm(assetName))) return std::nullopt;
    // Ids start at 1 and are not reused, so the id of a closed form does not come to mean a newer
    // one.
    const int serialId = nextSerialId++;
    forms.push_back({serialId, assetName, groupName, pauseCoveredUIForm, std::move(userData), true, {}});
    return serialId;
}

const UIFormManager::Form* UIFormManager::Find(int serialId) const {
    for (const Form& f : forms)
        if (f.serialId == serialId) return &f;
    return nullptr;
}

bool UIFormManager::HasUIForm(int serialId) const {
    const Form* f = Find(serialId);
    // An entry whose load failed is neither loading nor has a logic, so it counts as absent even
    // before Update removes it.
    return f && !f->loading && f->logic;
}

bool UIFormManager::HasUIForm(const std::string& assetName) const {
    return std::any_of(forms.begin(), forms.end(),
                       [&](const Form& f) { return f.assetName == assetName && !f.loading && f.logic; });
}

bool UIFormManager::IsLoadingUIForm(int serialId) const {
    const Form* f = Find(serialId);
    return f && f->loading;
}

bool UIFormManager::IsLoadingUIForm(const std::string& assetName) const {
    return std::any_of(forms.begin(), forms.end(),
                       [&](const Form& f) { return f.assetName == assetName && f.loading; });
}

UIFormLogic* UIFormManager::GetUIForm(int serialId) const {
    const Form* f = Find(serialId);
    return f && !f->loading ? f->logic.Get() : nullptr;
}

bool UIFormManager::CloseUIForm(int serialId) {
    auto found = std::find_if(forms.begin(), forms.end(), [serialId](const Form& f) { return f.serialId == serialId; });
    if (found == forms.end()) return false;
    // Taken out of the list before OnClose runs, so the hook may change the list, and closing the
    // same id again returns false. A form still loading has no logic and is simply dropped.
    Form closing = std::move(*found);
    forms.erase(found);
    if (UIFormLogic* logic = closing.logic.Get(); logic && logic->open) {
        logic->open = false;
        logic->OnClose(false, closing.userData);
        Destroy(&logic->GetGameObject());
    }
    return true;
}

// Takes the front entry afresh each time because OnClose can alter the list; forms it opens are
// closed as well.
void UIFormManager::CloseAllUIForms() {
    while (!forms.empty()) CloseUIForm(forms.front().serialId);
}

Transform& UIFormManager::GroupRoot(const std::string& groupName) {
    GameObject* root = instancesRoot.Get();
    // A root being destroyed is replaced, so new forms are not placed under a dying object.
    if (!root || root->IsDestroying()) {
        root = GameObject::Create("UI Form Instances");
        DontDestroyOnLoad(*root);
        instancesRoot = root;
    }
    for (const auto& child : root->Children())
        if (child->Name() == groupName && !child->IsDestroying()) return child->GetTransform();
    return GameObject::Create(groupName, &root->GetTransform())->GetTransform();
}

void UIFormManager::Open(Form& form) {
    // Cleared before loading, so a failed form is not retried; Update's final sweep removes it.
    form.loading = false;
    std::string error;
    GameObject* made = formLoader(form.assetName, GroupRoot(form.groupName), error);
    UIFormLogic* logic = made ? made->GetComponent<UIFormLogic>() : nullptr;
    if (!logic) {
        if (made) {
            error = "its root object has no form component";
            Destroy(made);
        }
        Log::Error("UI form " + form.assetName + " cannot be opened: " + error);
        return;
    }
    // Filled in before the hooks, so OnInit can already read its id and names or call Close.
    logic->serialId = form.serialId;
    logic->assetName = form.assetName;
    logic->groupName = form.groupName;
    logic->open = true;
    form.logic = logic;
    // The hooks may open more forms, which moves `form`.
    const UserData userData = form.userData;
    logic->OnInit(userData);
    // OnInit may have closed the form, and then OnOpen is skipped.
    if (logic->open) logic->OnOpen(userData);
}

void UIFormManager::Update() {
    // Ids are collected first because opening can change the list. With forms 2 and 3 waiting, if
    // 2 closes 3, the lookup for 3 fails and it is skipped; if 2 opens form 4, that waits for the
    // next Update.
    std::vector<int> due;
    for (const Form& f : forms)
        if (f.loading) due.push_back(f.serialId);
    for (int serialId : due) {
        auto found = std::find_if(forms.begin(), forms.end(),
                                  [serialId](const Form& f) { return f.serialId == serialId; });
        if (found == forms.end()) continue;  // closed while waiting
        Open(*found);
    }
    // Removes failed loads and forms destroyed from outside; OnClose is not called for them here.
    std::erase_if(forms, [](const Form& f) { return !f.loading && (!f.logic || f.logic->IsDestroying()); });
}

}  // namespace dh
