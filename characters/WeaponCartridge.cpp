#include "characters/WeaponCartridge.h"

#include <algorithm>

namespace dh {

std::vector<std::unique_ptr<EntityTriggers>> WeaponCartridge::entities;
std::vector<std::unique_ptr<EntityTriggers>> WeaponCartridge::tempList;
int WeaponCartridge::idTriggers = 0;

namespace {

// Index of the entity's entry among the used slots, or -1.
int IndexOf(const IWeaponCartridgeEntity& entity) {
    const auto& slots = WeaponCartridge::entities;
    for (std::size_t i = 0; i < slots.size() && slots[i]; ++i)
        if (slots[i]->entity.Get() == &entity) return static_cast<int>(i);
    return -1;
}

}  // namespace

void WeaponCartridge::AddEntityTriggers(IWeaponCartridgeEntity& entity) {
    if (entities.empty() || !entities.front()) idTriggers = 0;
    auto entry = std::make_unique<EntityTriggers>(entity);
    EntityTriggers& added = *entry;
    const auto freeSlot = std::find_if(entities.begin(), entities.end(), [](const auto& s) { return !s; });
    if (freeSlot != entities.end()) {
        *freeSlot = std::move(entry);
    } else {
        tempList.resize(entities.size() + 1);
        for (std::size_t i = 0; i < entities.size(); ++i) tempList[i] = std::move(entities[i]);
        entities = std::move(tempList);
        tempList.clear();
        entities.back() = std::move(entry);
    }
    added.SetActiveTriggers(idTriggers != 0);
}

void WeaponCartridge::UpdateEntityTriggers(const IWeaponCartridgeEntity& entity) {
    if (const int i = IndexOf(entity); i >= 0) entities[static_cast<std::size_t>(i)]->UpdateTriggers();
}

void WeaponCartridge::RemoveEntityTriggers(const IWeaponCartridgeEntity& entity) {
    const int found = IndexOf(entity);
    if (found < 0) return;
    std::size_t last = static_cast<std::size_t>(found);
    for (std::size_t i = last; i + 1 < entities.size() && entities[i + 1]; ++i) {
        entities[i] = std::move(entities[i + 1]);
        last = i + 1;
    }
    entities[last].reset();
}

IWeaponCartridgeEntity* WeaponCartridge::GetEntity(const Collider2D* collider) {
    if (!collider) return nullptr;
    for (std::size_t i = 0; i < entities.size() && entities[i]; ++i)
        if (entities[i]->Contains(collider)) return entities[i]->entity.Get();
    return nullptr;
}

void WeaponCartridge::ActivateTriggers(int idShot) {
    if (idTriggers != 0) return;
    idTriggers = idShot;
    for (std::size_t i = 0; i < entities.size() && entities[i]; ++i) entities[i]->SetActiveTriggers(true);
}

void WeaponCartridge::DeactivateTriggers(int idShot) {
    if (idShot != idTriggers) return;
    idTriggers = 0;
    for (std::size_t i = 0; i < entities.size() && entities[i]; ++i) entities[i]->SetActiveTriggers(false);
}

void WeaponCartridge::ResetRegistry() {
    entities.clear();
    tempList.clear();
    idTriggers = 0;
}

}  // namespace dh
