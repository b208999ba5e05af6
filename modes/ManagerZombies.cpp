/*
 * Sends the scene's zombies on stage in timed portions and keeps the tallies by which a room knows
 * it is clear. Awake resets the shared tallies, Start adds each spawner's total to them, and
 * Update feeds CreateEntity, which picks a template and spawns it. Deaths and removals come back
 * through the listener methods and free places on stage. A spawner whose total runs out passes its
 * places to its neighbours.
 */
#include "modes/ManagerZombies.h"

#include <algorithm>

#include "characters/ISpawnedZombie.h"
#include "characters/ZombieInHome.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace dh {

namespace {

// The scene's zombie tallies, shared by all its spawners.
struct SceneZombieCounts {
    int kills = 0;
    // Sum of the totals of the started spawners, so it also counts zombies not yet spawned; deaths
    // and removals lower it.
    int aliveSceneTotal = 0;
};

}  // namespace

int& ManagerZombies::Kills() { return WorldState<SceneZombieCounts>().kills; }
int& ManagerZombies::AliveSceneTotal() { return WorldState<SceneZombieCounts>().aliveSceneTotal; }

void ManagerZombies::Reflect(TypeBuilder<ManagerZombies>& t) {
    const Within<float> pace{0.0f, ZombieInHome::maxScaleSpeedMove};
    t.Field("timeStart", &ManagerZombies::timeStart)
        .Field("quantity", &ManagerZombies::quantity)
        .Field("periodAdd", &ManagerZombies::periodAdd)
        .Field("limitOnStage", &ManagerZombies::limitOnStage)
        .Field("total", &ManagerZombies::total)
        .Field("randomEntity", &ManagerZombies::randomEntity)
        .Field("zombies", &ManagerZombies::zombies)
        .Field("scaleSpeedMove", &ManagerZombies::scaleSpeedMove, pace)
        .Field("scaleSpeedMoveMax", &ManagerZombies::scaleSpeedMoveMax, pace)
        .Field("randomPosition", &ManagerZombies::randomPosition)
        .Field("positions", &ManagerZombies::positions)
        .Field("periodScale", &ManagerZombies::periodScale);
}

void ManagerZombies::Awake() {
    // Every spawner of the scene clears the counters before any of them starts.
    WorldState<SceneZombieCounts>() = {};
    ZombieWithCharacter::SetLowerPriority(zombies, total);
}

void ManagerZombies::Start() {
    AliveSceneTotal() = Mathf::AddClamped(AliveSceneTotal(), total);
    managers.clear();
    for (ManagerZombies* manager : GetGameObject().GetComponents<ManagerZombies>()) managers.emplace_back(manager);
    // The timer starts one period ahead, so the first wait is only timeStart: with timeStart 3,
    // periodAdd 2 and periodScale 1 it runs from 2 to 5.
    timerAdd = periodAdd;
    numAttack = 0;
    limitOnStage = std::min(limitOnStage, total);
    if (randomPosition) currentPosition = Random::Range(0, static_cast<int>(positions.size()));
    // With no delay at all the first portion appears within Start instead of a frame later.
    if (timeStart == 0.0f && periodAdd == 0.0f) Update();
}

void ManagerZombies::Update() {
    if (numAttack >= limitOnStage || quantity == 0 || total == 0 || Time::timeScale == 0.0f) return;
    // Dividing by the time scale keeps the spawn pace in real seconds during slow motion; the zero
    // scale is turned away above.
    timerAdd += Time::deltaTime / Time::timeScale;
    if (timerAdd < (timeStart + periodAdd) * periodScale) return;
    timeStart = 0.0f;
    timerAdd = 0.0f;
    CreateEntity(quantity);
}

void ManagerZombies::CreateEntity(int numZombie) {
    if (zombies.empty()) {
        if (total != 0) return;
    } else if (total != 0) {
        // Never more than the free places: a portion of 3 with limit 7 and 5 on stage makes 2.
        const int n = std::min(numZombie, limitOnStage - numAttack);
        for (int made = 0; made < n && total != 0; ++made) Spawn(Pick());
        if (total != 0) return;
    }
    HandOverStage();
}

// Lays the priorities end to end as bands and draws a point on them: priorities 1 and 3 give (0,
// 1] and (1, 4], so 2.5 picks the second row. A point of exactly 0 falls in no band and takes the
// last row. The table must not be empty, which CreateEntity checks.
ZombieWithCharacter& ManagerZombies::Pick() {
    priorityTotal = 0.0f;
    for (ZombieWithCharacter& row : zombies) {
        row.rangePriorityMin = priorityTotal;
        priorityTotal += row.priority;
        row.rangePriorityMax = priorityTotal;
    }
    const float point = Random::Value() * priorityTotal;
    ZombieWithCharacter* picked = &zombies.back();
    for (ZombieWithCharacter& row : zombies) {
        if (point > row.rangePriorityMin && point <= row.rangePriorityMax) {
            picked = &row;
            break;
        }
    }
    if (!randomEntity) picked->LowerPriority();
    return *picked;
}

void ManagerZombies::Spawn(const ZombieWithCharacter& row) {
    if (const GameObject* original = row.zombie.Get()) {
        const Vector2 local = positions.empty() ? Vector2{} : positions[static_cast<size_t>(currentPosition)];
        const Vector2 point = GetTransform().TransformPoint(local);
        GameObject* copy = Instantiate(*original, Vector3{point.x, point.y, 0.0f}, 0.0f);
        newZombie = copy;
        if (auto* zombie = copy ? copy->GetComponent<ISpawnedZombie>() : nullptr)
            zombie->OnSpawned(*this, Random::Range(scaleSpeedMove, scaleSpeedMoveMax), row.characters.Get());
    }
    if (!positions.empty()) currentPosition = (currentPosition + 1) % static_cast<int>(positions.size());
    --total;
    ++numAttack;
}

// Splits the limit among the other spawners by whole division: limit 7 with four spawners gives 7
// / 3 = 2 to each one that still has zombies. Zeroing the limit makes a second call do nothing.
void ManagerZombies::HandOverStage() {
    if (managers.size() < 2 || limitOnStage == 0) return;
    const int share = limitOnStage / static_cast<int>(managers.size() - 1);
    limitOnStage = 0;
    if (share <= 0) return;
    for (const Ref<ManagerZombies>& other : managers)
        if (other && other.Get() != this && other->total != 0) other->limitOnStage += share;
}

void ManagerZombies::OnZombieDeath(ZombieInHome& zombie) {
    ++Kills();
    // Remembered by address, so that OnZombieDestroy can tell this zombie from one removed alive.
    dead.push_back(Identity(zombie));
    RemoveZombie(zombie);
}

void ManagerZombies::OnZombieDestroy(ZombieInHome& zombie) {
    const auto found = std::find(dead.begin(), dead.end(), Identity(zombie));
    if (found != dead.end()) {
        dead.erase(found);
        return;
    }
    RemoveZombie(zombie);
}

void ManagerZombies::OnSwitchStandBreakLeg(ZombieInHome& zombie) {
    // Counting starts at -5 and the remainder keeps its sign, so the first four calls give -4 to
    // -1 and are ignored; the fifth takes slot 0.
    numBreakLeg = (numBreakLeg + 1) % breakLegRing;
    if (numBreakLeg < 0) return;
    zombieBreakLeg[static_cast<size_t>(numBreakLeg)] = Identity(zombie);
    ++limitOnStage;
}

void ManagerZombies::RemoveZombie(ZombieInHome& zombie) {
    AliveSceneTotal() = std::max(0, AliveSceneTotal() - 1);
    numAttack = std::max(0, numAttack - 1);
    // An emptied stage leaves at least 60% of the period to wait: with period 5 a timer of 4 drops
    // to 2.
    if (numAttack == 0) timerAdd = std::min(timerAdd, 0.4f * periodAdd);
    const auto slot = std::find(zombieBreakLeg.begin(), zombieBreakLeg.end(), Identity(zombie));
    if (slot == zombieBreakLeg.end()) return;
    *slot = 0;
    --limitOnStage;
}

void ManagerZombies::AddTimePeriod(float time) {
    // Once the period is 2 or less it no longer changes.
    if (periodAdd > 2.0f) periodAdd = Mathf::FloorTo(periodAdd + time, 3);
}

}  // namespace dh
