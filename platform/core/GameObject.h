#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodArg.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace dh {

class Scene;

// A node of a scene: a name, a tag, a layer, an active flag, a transform, components and
// child objects, which it owns.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    // A new active object in the loaded scene, or under `parent`.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first object active in the hierarchy with this name; "A/B" names a path.
    static GameObject* Find(std::string_view nameOrPath);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Transform& GetTransform() const { return *transform; }
    GameObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    Scene* GetScene() const { return scene; }
    // "Root/Child/Object", for messages.
    std::string Path() const;

    template <class T>
    T* AddComponent();
    // Adds a component made by the type registry; null for an unknown or abstract type.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Calls the registered method on every component that has it; true when one did.
    bool SendMessage(std::string_view method, const MethodArg& arg = {});

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend class ObjectReader;

    void SetParent(GameObject* newParent);
    // Sets the parent pointer and the transform's link to the parent's transform.
    void LinkParent(GameObject* newParent);
    // The list that holds this object: its parent's children or its scene's roots.
    const std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    void MoveAmongSiblings(int index);
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type);
    void RefreshActiveInHierarchy();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    Transform* transform = nullptr;
    GameObject* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};

const TypeInfo* FindTypeInfo(const std::type_info& type);

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(Attach(std::make_unique<T>(), FindTypeInfo(typeid(T))));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy) return found;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (const auto& child : children)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace dh
