#pragma once

#include "platform/core/Object.h"

namespace dh {

class GameObject;
class Transform;
class TypeInfo;

// Something attached to a game object. Plain components only hear Awake and OnDestroy;
// Behaviour adds the enabled flag and the per-frame hooks.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const { return *ownerTransform; }

    template <class T>
    T* GetComponent() const;

    // The registered type, or null for a type that was never registered.
    const TypeInfo* Type() const { return type; }

    bool IsAwake() const { return awoken; }

protected:
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    Transform* ownerTransform = nullptr;  // the owner's, which it keeps for its life
    const TypeInfo* type = nullptr;
    bool awoken = false;
};

}  // namespace dh
