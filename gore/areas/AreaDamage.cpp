/*
 * Tests hits against a circle or sector in the part's local space and drains a health pool until
 * the area fires. The hit tests filter by enabled state, minimum damage, event name, distance and
 * angle, then pass the damage to Activation. The other Activation forms spend the whole pool at
 * once, so firing goes through the same check. The first start or activation saves the full pool,
 * which every firing restores. By-name operations share one scratch list per area.
 */
#include "gore/areas/AreaDamage.h"

#include <algorithm>
#include <cmath>

#include "gore/areas/DecimalText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

namespace dh {
namespace {

// Rounded up to 3 decimals, so authored centres compare and print the same everywhere.
float CeilToThousandths(float value) { return std::ceil(value * 1000.0f) / 1000.0f; }

}  // namespace

void AreaDamage::Reflect(TypeBuilder<AreaDamage>& t) {
    t.Field("areaName", &AreaDamage::areaName)
        .Field("reuse", &AreaDamage::reuse)
        .Field("position", &AreaDamage::position)
        .Field("radius", &AreaDamage::radius)
        .Field("angle", &AreaDamage::angle)
        .Field("limitAngle", &AreaDamage::limitAngle)
        .Field("health", &AreaDamage::health)
        .Field("minDamage", &AreaDamage::minDamage)
        .Field("listComps", &AreaDamage::listComps)
        .Field("listScriptable", &AreaDamage::listScriptable)
        .Field("events", &AreaDamage::events)
        .Method("Activation", static_cast<void (AreaDamage::*)(const std::string&)>(&AreaDamage::Activation))
        .Method("Disable", &AreaDamage::Disable)
        .Method("Enable", &AreaDamage::Enable)
        .Method("Destroy", &AreaDamage::Destroy);
}

void AreaDamage::Start() { StartArea(); }

void AreaDamage::StartArea() {
    // Setup runs once, whether Start or an early Activation gets here first. A second pass would
    // save a partly drained pool as the full one.
    if (!startMade) {
        startHealth = health;
        position = {CeilToThousandths(position.x), CeilToThousandths(position.y)};
        const auto comps = listComps;
        for (const Ref<ComponentArea>& c : comps)
            if (c) c->OnStartArea(*this);
        const auto actions = listScriptable;
        for (const Ref<AreaScriptableComponent>& a : actions)
            if (a) a->OnStartArea(*this);
    }
    startMade = true;
    // An area authored with zero health needs no hit: it fires as soon as it starts, if enabled.
    if (health == 0.0f) Activation(0.0f);
}

bool AreaDamage::HitTestPoint(Vector2 point, float damage, float testRadius) {
    if (!IsEnabled() || damage < minDamage) return false;
    // The hit fields are written before Activation, so listeners and components can read where the
    // hit landed. The positions are also updated when the point then misses the circle.
    positionHit = point;
    const Vector2 local = GetTransform().InverseTransformPoint(point);
    positionHitLocal = local;
    hit = Vector2::Distance(position, local) <= testRadius;
    if (!hit) return false;
    // Both angles at zero mean a full circle. Otherwise the direction is brought into 0 to 360 and
    // tried again one turn higher, so that a sector may cross zero. With angle 350 and limitAngle
    // 20, a point at 5 degrees fails the first test but passes as 365, within 350 to 370.
    if (angle != 0.0f || limitAngle != 0.0f) {
        const float a = std::atan2(local.y - position.y, local.x - position.x) * Mathf::Rad2Deg;
        const float r = Mathf::Repeat(a + 360.0f, 360.0f);
        const bool inside = (angle <= r && r <= angle + limitAngle) ||
                            (angle <= r + 360.0f && r + 360.0f <= angle + limitAngle);
        angleHit = r + 360.0f;
        if (!inside) {
            hit = false;
            return false;
        }
    }
    Activation(damage);
    return hit;
}

bool AreaDamage::HitTestPoint(Vector2 globalPoint, float damage) { return HitTestPoint(globalPoint, damage, radius); }

bool AreaDamage::HitTestPoint(Vector2 globalPoint, float damage, float testRadius, std::string_view idEvent) {
    if (!EventExists(idEvent)) return false;
    return HitTestPoint(globalPoint, damage, testRadius);
}

// Damage adds up over hits: a pool of 1 hit by 0.4 goes to 0.6, then 0.2, and the third hit clamps
// it to 0 and fires. A disabled area still loses health here but does not fire.
void AreaDamage::Activation(float damage) {
    if (!startMade) StartArea();
    health = std::max(0.0f, health - damage);
    if (health > 0.0f || !IsEnabled()) return;
    Fire();
}

void AreaDamage::Activation() { Activation(health); }

void AreaDamage::Fire() {
    onActivationListener.Invoke(*this);
    const auto comps = listComps;  // components may edit the list they came from
    for (const Ref<ComponentArea>& c : comps)
        if (c) c->Activation(*this);
    const auto actions = listScriptable;
    for (const Ref<AreaScriptableComponent>& a : actions)
        if (a) a->OnActivation(*this);
    // Rearming comes after all callbacks, so `reuse` overrides any enabling or disabling of this
    // area they did. The pool is refilled even when the area switches off, ready for a later
    // Enable.
    SetEnabled(reuse);
    health = startHealth;
}

// The returned reference is to the member list, which the next by-name call on this same area
// overwrites.
std::vector<AreaDamage*>& AreaDamage::AreasNamed(const std::string& name) {
    listAreas.clear();
    for (AreaDamage* a : GetGameObject().GetComponents<AreaDamage>())
        if (a->areaName == name) listAreas.push_back(a);
    return listAreas;
}

void AreaDamage::Activation(const std::string& name) {
    // Works on a copy, because a firing component may call a by-name operation on this area and
    // rebuild the scratch list during the loop.
    const std::vector<AreaDamage*> named = AreasNamed(name);
    for (AreaDamage* a : named) a->Activation(a->health);
}

void AreaDamage::Activation(GameObject& object) {
    for (AreaDamage* a : object.GetComponents<AreaDamage>()) a->Activation(a->health);
}

void AreaDamage::Disable(const std::string& name) {
    for (AreaDamage* a : AreasNamed(name)) a->SetEnabled(false);
}

void AreaDamage::Enable(const std::string& name) {
    for (AreaDamage* a : AreasNamed(name)) a->SetEnabled(true);
}

void AreaDamage::Destroy(const std::string& name) {
    // The qualifier is needed: inside the class, plain Destroy finds the member that takes a name.
    for (AreaDamage* a : AreasNamed(name)) dh::Destroy(a);
}

bool AreaDamage::EventExists(std::string_view eventName) const {
    // An empty event name matches every area, so callers can pass one to skip the filter.
    if (eventName.empty() || eventName == areaName) return true;
    return std::find(events.begin(), events.end(), eventName) != events.end();
}

Vector2 AreaDamage::GetWorldPosition() const { return GetTransform().TransformPoint(position); }

bool AreaDamage::IsConnected(const ComponentArea& component) const {
    return std::any_of(listComps.begin(), listComps.end(),
                       [&](const Ref<ComponentArea>& c) { return c == &component; });
}

bool AreaDamage::IsConnected(const AreaScriptableComponent& component) const {
    return std::any_of(listScriptable.begin(), listScriptable.end(),
                       [&](const Ref<AreaScriptableComponent>& c) { return c == &component; });
}

void AreaDamage::AddListener(const Listener& listener) {
    if (onActivationListener.Empty() || onActivationListener == listener) onActivationListener = listener;
    else onActivationListener.Add(listener);
}

std::string AreaDamage::ToString() const {
    return GetGameObject().Name() + ".AreaDamage(" + areaName + ":" + DecimalText(position.x) + ";" +
           DecimalText(position.y) + " [" + DecimalText(radius) + "])";
}

}  // namespace dh
