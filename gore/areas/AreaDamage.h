#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gore/areas/AreaScriptableComponent.h"
#include "gore/areas/ComponentArea.h"
#include "gore/areas/ComponentListener.h"
#include "gore/areas/EventComponentArea.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class GameObject;

// A circle (optionally narrowed to a sector) on a body part with a small health pool.
// Hits inside it take damage from the pool; when it is used up the area fires: its
// listeners, then its components in list order, then its shared actions, and it either
// rearms (`reuse`) or switches itself off.
class AreaDamage : public Behaviour {
public:
    using Listener = ComponentListener<AreaDamage>;

    static void Reflect(TypeBuilder<AreaDamage>& t);

    std::string areaName;
    bool reuse = false;
    Vector2 position{};
    Vector2 positionHit{};
    Vector2 positionHitLocal{};
    float radius = 0.5f;
    float angle = 0.0f;
    float limitAngle = 0.0f;
    float health = 1.0f;
    float startHealth = 0.0f;
    float minDamage = 0.0f;
    std::vector<Ref<ComponentArea>> listComps;
    std::vector<Ref<AreaScriptableComponent>> listScriptable;
    std::vector<std::string> events;
    bool startMade = false;
    bool hit = false;
    float angleHit = 0.0f;
    Listener onActivationListener;

    // Hit tests with a world point; true when the hit reached the pool.
    bool HitTestPoint(Vector2 point, float damage, float testRadius);
    bool HitTestPoint(Vector2 globalPoint, float damage);
    bool HitTestPoint(Vector2 globalPoint, float damage, float testRadius, std::string_view idEvent);

    // Takes `damage` from the pool and fires when it is used up.
    void Activation(float damage);
    // Fires at once.
    void Activation();
    // Every area of this object named `name`, or every area of `object`, fires at once.
    void Activation(const std::string& name);
    void Activation(GameObject& object);
    void Disable(const std::string& name);
    void Enable(const std::string& name);
    void Destroy(const std::string& name);

    bool EventExists(std::string_view eventName) const;
    Vector2 GetWorldPosition() const;
    bool IsConnected(const ComponentArea& component) const;
    bool IsConnected(const AreaScriptableComponent& component) const;

    // Registers a callback run first when the area fires; the same method of the same
    // object registered twice in a row stays registered once.
    void AddListener(const Listener& listener);
    // Registers `listener` exactly once, last, on every listed component of type T.
    template <class T>
    void AddComponentListener(const ComponentListener<T>& listener);

    // The first T among the components, else among the shared actions, or null.
    template <class T>
    T* GetAreaComponent() const;
    template <class T>
    bool ComponentInList() const {
        return GetAreaComponent<T>() != nullptr;
    }

    // "Head.AreaDamage(head:0.1;0.25 [0.5])".
    std::string ToString() const;

protected:
    void Start() override;

private:
    void StartArea();
    void Fire();
    // The areas of this object named `name`.
    std::vector<AreaDamage*>& AreasNamed(const std::string& name);

    std::vector<AreaDamage*> listAreas;  // scratch of the by-name operations
};

template <class T>
void AreaDamage::AddComponentListener(const ComponentListener<T>& listener) {
    for (const Ref<ComponentArea>& entry : listComps) {
        auto* component = dynamic_cast<EventComponentArea<T>*>(entry.Get());
        if (!component) continue;
        ComponentListener<T>& registered = component->onActivationListener;
        if (registered.Empty() || registered == listener) {
            registered = listener;
        } else {
            registered.Remove(listener);
            registered.Add(listener);
        }
    }
}

template <class T>
T* AreaDamage::GetAreaComponent() const {
    for (const Ref<ComponentArea>& entry : listComps)
        if (auto* found = dynamic_cast<T*>(entry.Get())) return found;
    for (const Ref<AreaScriptableComponent>& entry : listScriptable)
        if (auto* found = dynamic_cast<T*>(entry.Get())) return found;
    return nullptr;
}

}  // namespace dh
