/*
 * Subscribes to the matching areas once, on waking, and logs each firing; every frame it copies
 * the world centre of `objectAreas`.
 */
#include "gore/areas/ComponentAreaTest.h"

#include "gore/areas/AreaDamage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void ComponentAreaTest::Reflect(TypeBuilder<ComponentAreaTest>& t) {
    t.Field("objectAreas", &ComponentAreaTest::objectAreas)
        .Field("position", &ComponentAreaTest::position)
        .Field("areaNameOrGroup", &ComponentAreaTest::areaNameOrGroup);
}

void ComponentAreaTest::Awake() {
    // Nothing retries this later, so a probe that wakes disabled or without `objectAreas` logs
    // nothing.
    if (!IsEnabled() || !objectAreas) return;
    const GameObject& watched = objectAreas->GetGameObject();
    listAreas = watched.GetComponents<AreaDamage>();
    for (AreaDamage* a : listAreas)
        if (a->GetGameObject().Name() == areaNameOrGroup || a->EventExists(areaNameOrGroup))
            a->AddListener(AreaDamage::Listener::Of(*this, &ComponentAreaTest::OnAreaActivation));
    listAreas.clear();
}

void ComponentAreaTest::Update() {
    if (objectAreas) position = objectAreas->GetWorldPosition();
}

void ComponentAreaTest::OnAreaActivation(AreaDamage& area) { Log::Info("ComponentAreaTest:" + area.ToString()); }

}  // namespace dh
