#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

class Button;
class GameObject;
class Object;

// Shows one panel of a list at a time (or, with hideNotSelected off, every panel but one).
class SwitchUI final : public Behaviour {
public:
    // When the default panel is shown.
    enum ShowDefaultMode { OnCreate = 0, OnFirstActive = 1, OnEveryActive = 2, Never = 3 };

    // The panel name the next created switcher takes as its default.
    static std::string& NameDefault();
    static std::vector<Ref<SwitchUI>>& SceneList();

    int idDefault = 0;
    int showDefault = OnCreate;
    bool hideNotSelected = true;
    bool slideToFront = false;
    std::vector<Ref<GameObject>> list;
    // Button i shows panel i.
    std::vector<Ref<Button>> buttons;

    static void Reflect(TypeBuilder<SwitchUI>& t);

    // Every switcher of the scene shows `menu` when it is one of its panels.
    static void ShowScene(const GameObject& menu);

    void Show(int id);
    void Show(const GameObject& panel);
    void Show(const std::string& name);
    void ShowPanel(Object* panel);
    void ShowName(std::string name);
    void ShowDefault();
    void HideAll();
    void SetDefault(const GameObject& panel);
    void SetDefault(const std::string& name);
    void SetDefaultName(std::string name) { SetDefault(name); }
    void SetDefaultScene(std::string name);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int IndexOf(const GameObject& panel) const;
    int LastIndexOf(const std::string& name) const;
};

}  // namespace dh
