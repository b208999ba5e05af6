#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "characters/IZombieListener.h"
#include "characters/ZombieWithCharacter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

// The zombie spawner of every mode: copies zombies from a weighted table of templates at a
// cycle of spawn points, keeps no more than a limit of its own alive on stage, and stops
// when its total is spent, handing its stage places to the other spawners of its object.
class ManagerZombies final : public Behaviour, public IZombieListener {
public:
    static constexpr int breakLegRing = 20;

    // Scene-wide: zombies of this scene that died, and those still to be dealt with.
    static int& Kills();
    static int& AliveSceneTotal();

    float timeStart = 0.0f;
    int quantity = 1;
    float periodAdd = 2.0f;
    int limitOnStage = 7;
    int total = 1000;
    bool randomEntity = true;
    std::vector<ZombieWithCharacter> zombies;
    float scaleSpeedMove = 1.0f;
    float scaleSpeedMoveMax = 1.0f;
    bool randomPosition = true;
    std::vector<Vector2> positions;
    float periodScale = 1.0f;

    float timerAdd = 0.0f;
    int numAttack = 0;
    int numBreakLeg = -5;
    std::array<std::uintptr_t, breakLegRing> zombieBreakLeg{};
    float priorityTotal = 0.0f;
    int currentPosition = 0;
    std::vector<Ref<ManagerZombies>> managers;
    Ref<GameObject> newZombie;

    static void Reflect(TypeBuilder<ManagerZombies>& t);

    int totalAlive() const { return numAttack + total; }

    void OnZombieDeath(ZombieInHome& zombie) override;
    void OnZombieDestroy(ZombieInHome& zombie) override;
    void OnSwitchStandBreakLeg(ZombieInHome& zombie) override;
    void RemoveZombie(ZombieInHome& zombie);
    void CreateEntity(int numZombie);
    void AddTimePeriod(float time);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static std::uintptr_t Identity(const ZombieInHome& zombie) { return reinterpret_cast<std::uintptr_t>(&zombie); }
    ZombieWithCharacter& Pick();
    void Spawn(const ZombieWithCharacter& row);
    void HandOverStage();
    // Zombies that died; their later destruction is not counted again.
    std::vector<std::uintptr_t> dead;
};

}  // namespace dh
