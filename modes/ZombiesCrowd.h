#pragma once

#include <string>

#include "modes/CrowdPressure.h"
#include "modes/ZombiesLeftText.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

class GameObject;
class ScreenTitleLevel;
class Text;

// The crowd mode's level: the spawners on its object come faster and their zombies move
// faster as time runs out and as the player pushes on; the level is won when every zombie
// has been dealt with. Every level ends the run.
class ZombiesCrowd final : public Behaviour {
public:
    static constexpr float firstCheck = 10.0f;
    static constexpr float checkPeriod = 4.0f;
    // From the player's death to the result.
    static constexpr float resultDelay = 4.0f;

    Ref<GameObject> playerContainer;
    float timeCrowd = 120.0f;
    float wallRoom = 10.0f;
    std::string sceneComplete;
    Ref<ScreenTitleLevel> titleLevel;
    Ref<Text> numZombies;
    // Index of this level among the mode's; winning it opens the next one.
    int level = 0;

    CrowdPressure pressure;

    static void Reflect(TypeBuilder<ZombiesCrowd>& t);

    void CheckAlive();
    void OnDeathPlayer();
    void LoadScene();

protected:
    void Start() override;
    void Update() override;

private:
    ZombiesLeftText zombiesLeft;
    bool won = false;
    bool leaving = false;
};

}  // namespace dh
