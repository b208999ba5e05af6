#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/framework/UserData.h"

namespace dh {

class BuiltinResources;
class GameObject;
class Transform;
class UIFormLogic;

// Bookkeeping of UI forms: each open gets a serial id and the form is loaded and opened
// in the next framework update. Form instances live under a kept object "UI Form
// Instances", one child per UI group.
class UIFormManager {
public:
    // Makes the form's object under `parent`; null with `error` set when it cannot.
    using FormLoader = std::function<GameObject*(const std::string& assetName, Transform& parent, std::string& error)>;

    explicit UIFormManager(const BuiltinResources& resources);

    // Null when the form allows one instance only and one of that asset is already open
    // or loading: nothing is opened then.
    std::optional<int> OpenUIForm(const std::string& assetName, const std::string& groupName, bool allowMultiInstance,
                                  bool pauseCoveredUIForm, UserData userData = {});
    // Closes an open form, or cancels a loading one. False when the id is unknown.
    bool CloseUIForm(int serialId);
    void CloseAllUIForms();

    bool HasUIForm(int serialId) const;
    bool HasUIForm(const std::string& assetName) const;
    bool IsLoadingUIForm(int serialId) const;
    bool IsLoadingUIForm(const std::string& assetName) const;
    UIFormLogic* GetUIForm(int serialId) const;
    int Count() const { return static_cast<int>(forms.size()); }

    // The default loader reads the asset as one object from the built-in resources.
    void SetFormLoader(FormLoader loader) { formLoader = std::move(loader); }

    // Loads and opens the forms asked for before this call; forgets forms whose
    // objects were destroyed from outside.
    void Update();

private:
    struct Form {
        int serialId;
        std::string assetName;
        std::string groupName;
        bool pauseCoveredUIForm;
        UserData userData;
        bool loading;
        Ref<UIFormLogic> logic;
    };
    const Form* Find(int serialId) const;
    Transform& GroupRoot(const std::string& groupName);
    void Open(Form& form);

    FormLoader formLoader;
    std::vector<Form> forms;
    Ref<GameObject> instancesRoot;
    int nextSerialId = 1;
};

}  // namespace dh
