#pragma once

#include <string>
#include <vector>

#include "modes/ZombiesLeftText.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/Vector.h"

namespace dh {

class GameObject;
class ManagerZombies;
class ScreenTitleLevel;
class Text;

// The room mode's level: scales the spawners on its object by the run's corridor, squeezes
// their spawn wait as time passes and as the scene moves, and ends the level when the room
// is clear (next corridor) or the player has died (a life lost, or the run over).
class ZombiesInRoom final : public Behaviour {
public:
    static constexpr char separator = ',';
    // Zombies left per spawner from an earlier death in this room.
    static std::vector<int>& LeftTotal();
    // leftTotal as text, "3,5"; a part that is not a number reads as 0.
    static std::string currentNum();
    static void setCurrentNum(const std::string& text);

    Ref<GameObject> container;
    int room = 0;
    int roomMax = 15;
    int zombiesMax = 50;
    float wallRoom = 10.0f;
    float timeCrowd = 120.0f;
    std::string sceneReplay;
    std::string sceneGameOver;
    Ref<ScreenTitleLevel> titleLevel;
    Ref<Text> numZombies;
    bool saveZombiesNum = false;

    std::vector<Ref<ManagerZombies>> managerZombies;
    Vector3 startPosition{};
    float currentTimerCrowd = 0.0f;

    static void Reflect(TypeBuilder<ZombiesInRoom>& t);

    void CheckAlive();
    void OnDeathPlayer();
    void LoadScene();
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void ScaleSpawners();
    ZombiesLeftText zombiesLeft;
    bool leaving = false;
};

}  // namespace dh
