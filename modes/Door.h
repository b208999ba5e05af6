#pragma once

#include <string>

#include "modes/IInteractionArea.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilderFwd.h"
#include "screens/transitions/IScreenApperance.h"

namespace dh {

class AudioClip;
class GameObject;
class InteractionArea;

// A door of a corridor room: its use button loads `sceneName` and places the player at the
// door `positionName` there. A blocking door is locked once passed and then replaced by
// its cleared-room mark; the lock list and the last door survive restarts in the save.
class Door final : public Behaviour, public IInteractionArea, public IScreenApperanceExit {
public:
    static constexpr const char* keyBlocked = "blockedDoors";
    static constexpr const char* keyLastDoor = "lastOpenDoor";
    static constexpr const char* keyLastScene = "lastSceenDoor";
    static constexpr char separator = ';';

    static std::string& ListBlocked();
    static std::string& LastDoor();
    static std::string& LastScene();
    static std::string& TargetPosition();

    std::string sceneName;
    std::string positionName;
    bool positionPlayerIsDoor = false;
    Ref<AudioClip> soundCurrentDoor;
    bool blockDoor = false;
    Ref<GameObject> markClearRoom;
    Ref<InteractionArea> area;

    static void Reflect(TypeBuilder<Door>& t);

    static void ResetListBlocked();
    static void Lock(const std::string& door);
    static bool IsLocked(const std::string& door);

    void Block();

    void OnAreaEnable(bool) override {}
    void OnActiveArea() override { Block(); }
    void OnInactiveArea() override {}
    void OnActivationArea() override;
    void OnScreenExit(const std::string& nameObject) override;

protected:
    void Start() override;
};

}  // namespace dh
