#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "platform/core/Vector.h"

namespace dh {

class ManagerZombies;
class ScreenTitleLevel;
class Text;
class Transform;

// The barricade mode's level: each wall the player walks past starts a stronger wave from
// the spawners on its object; past the last wall and the finish line, with the stage
// clear, the level is complete. Every level ends the run, dead or alive.
class ZombiesAreaWave final : public Behaviour {
public:
    static constexpr float counterBlink = 2.0f;
    // From the player's death to the result.
    static constexpr float resultDelay = 4.0f;

    Ref<Transform> player;
    Ref<Text> numZombies;
    std::vector<float> walls;
    float scaleWalls = 1.0f;
    float finishWall = 20.0f;
    float waveTime = 10.0f;
    std::string sceneComplete;
    Ref<ScreenTitleLevel> titleLevel;
    // Index of this level among the mode's; completing it opens the next one.
    int level = 0;

    Vector3 startLocalPosition{};
    std::vector<Ref<ManagerZombies>> managerZombies;
    int currentWall = 0;
    int totalZombies = 0;
    float scaleWall = 0.0f;
    std::vector<float> startTotal;
    std::vector<float> startPeriod;
    std::vector<float> startLimit;
    std::vector<float> startSpeed;
    float currentWaveTime = 0.0f;
    float scaleWaveTime = 0.0f;
    float timerCounter = 0.0f;

    static void Reflect(TypeBuilder<ZombiesAreaWave>& t);

    void OnDeathPlayer();
    void LoadScene();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CrossWall();
    bool HeldBarricade() const;
    bool finished = false;
    bool leaving = false;
};

}  // namespace dh
