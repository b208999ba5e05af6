/*
 * Moves the player between rooms and remembers which doors are closed behind him. A press of the
 * use button leads from OnActivationArea, through the exit fade when there is one, to
 * OnScreenExit, which checks the room scene, records the passage and requests the load. In the
 * next room each door reads that record in Start: the one named by TargetPosition receives the
 * player, and a locked one removes itself in Block. The record lives in the world state; the lock
 * list and last door are also saved.
 */
#include "modes/Door.h"

#include <nlohmann/json.hpp>

#include "modes/InteractionArea.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "player/Player.h"
#include "run/PlayerPrefsFile.h"
#include "screens/transitions/ScreenApperance.h"

namespace dh {

namespace {

// The doors blocked this run and the door last walked through.
struct DoorPassage {
    // Door names, each followed by the separator: locking A and then B gives "A;B;".
    std::string listBlocked;
    std::string lastDoor;
    std::string lastScene;
    std::string targetPosition;
};

}  // namespace

std::string& Door::ListBlocked() { return WorldState<DoorPassage>().listBlocked; }
std::string& Door::LastDoor() { return WorldState<DoorPassage>().lastDoor; }
std::string& Door::LastScene() { return WorldState<DoorPassage>().lastScene; }
std::string& Door::TargetPosition() { return WorldState<DoorPassage>().targetPosition; }

namespace {

// Searches depth first, so a door nested under other objects is found too; anything that is not an
// array holds nothing.
bool HoldsObject(const nlohmann::json& objects, const std::string& name) {
    if (!objects.is_array()) return false;
    for (const nlohmann::json& object : objects) {
        if (!object.is_object()) continue;
        if (object.value("name", std::string()) == name) return true;
        if (object.contains("children") && HoldsObject(object["children"], name)) return true;
    }
    return false;
}

struct Target {
    bool sceneFound = false;
    bool arrivalFound = false;
};

// Whether the room scene exists and holds the door to come in at (an empty name needs none).
Target FindTarget(const std::string& scene, const std::string& arrival) {
    const JsonFile file = JsonFile::Read(Application::AssetsPath() + "/scenes/" + scene + ".json");
    if (!file.Ok()) return {};
    return {true, arrival.empty() || (file.Root().is_object() &&
                                      HoldsObject(file.Root().value("objects", nlohmann::json()), arrival))};
}

}  // namespace

void Door::Reflect(TypeBuilder<Door>& t) {
    t.Field("sceneName", &Door::sceneName)
        .Field("positionName", &Door::positionName)
        .Field("positionPlayerIsDoor", &Door::positionPlayerIsDoor)
        .Field("soundCurrentDoor", &Door::soundCurrentDoor)
        .Field("blockDoor", &Door::blockDoor)
        .Field("markClearRoom", &Door::markClearRoom)
        .Method("Block", &Door::Block)
        .Method("OnScreenExit", &Door::OnScreenExit);
}

// Save and memory are emptied together: IsLocked rereads the save whenever the list in memory is
// empty, so a key left behind would bring the old locks back.
void Door::ResetListBlocked() {
    PlayerPrefsFile::DeleteKey(keyBlocked);
    PlayerPrefsFile::DeleteKey(keyLastDoor);
    PlayerPrefsFile::DeleteKey(keyLastScene);
    WorldState<DoorPassage>() = {};
}

// Earlier entries of the door are removed before it is appended, so its name is not repeated:
// locking A in "A;B;" gives "B;A;".
void Door::Lock(const std::string& door) {
    const std::string entry = door + separator;
    for (size_t at = ListBlocked().find(entry); at != std::string::npos; at = ListBlocked().find(entry))
        ListBlocked().erase(at, entry.size());
    ListBlocked() += entry;
    PlayerPrefsFile::SetString(keyBlocked, ListBlocked());
}

bool Door::IsLocked(const std::string& door) {
    // An empty list counts as not loaded yet, so until a door is locked each call reads the save
    // again and overwrites LastDoor and LastScene too.
    if (ListBlocked().empty()) {
        ListBlocked() = PlayerPrefsFile::GetString(keyBlocked, "");
        LastDoor() = PlayerPrefsFile::GetString(keyLastDoor, "");
        LastScene() = PlayerPrefsFile::GetString(keyLastScene, "");
    }
    return ListBlocked().find(door + separator) != std::string::npos;
}

void Door::Start() {
    area = GetGameObject().GetComponent<InteractionArea>();
    const std::string& name = GetGameObject().Name();
    IsLocked(name);  // the lock list and the last door come from the save on first use
    // A door without a target of its own leads back to the door last walked through, which is
    // known only after the IsLocked call above.
    if (positionName.empty()) positionName = LastDoor();
    if (positionPlayerIsDoor && name == LastDoor()) TargetPosition() = name;
    if (name == TargetPosition()) {
        if (Player* player = Player::OnStage().Get()) {
            Transform& body = player->GetTransform();
            const Vector3 at = GetTransform().Position();
            body.SetPosition({at.x, body.Position().y, body.Position().z});
            player->PlaySound(soundCurrentDoor.Get());
        }
        TargetPosition().clear();
    }
    // Comes last because a locked door destroys its object here, and the player must be placed at
    // it first.
    Block();
}

void Door::Block() {
    GameObject* mark = markClearRoom.Get();
    if (blockDoor && IsEnabled() && IsLocked(GetGameObject().Name())) {
        if (mark) {
            // A mark that is a child would be destroyed with the door, so it moves up to the
            // door's parent. Its new name, such as Door1.Mark, still tells which door it came
            // from.
            if (mark->Parent() == &GetGameObject()) {
                mark->GetTransform().SetParent(GetTransform().Parent(), true);
                mark->SetName(GetGameObject().Name() + "." + mark->Name());
            }
            mark->SetActive(true);
        }
        // Once the door is disabled, a second Block would take the branch below, which destroys
        // the mark; the cleared reference prevents that.
        markClearRoom = nullptr;
        if (InteractionArea* own = area.Get()) {
            own->radius = 0.0f;
            own->SetEnabled(false);
        }
        area = nullptr;
        SetEnabled(false);
        GetGameObject().SetActive(false);
        Destroy(&GetGameObject());
        return;
    }
    if (mark) {
        mark->SetActive(false);
        Destroy(mark);
        markClearRoom = nullptr;
    }
}

void Door::OnActivationArea() {
    const std::string& name = GetGameObject().Name();
    if (IsLocked(name)) return;
    if (ScreenApperance* screen = ScreenApperance::Main().Get()) screen->PlayExit(name);
    else OnScreenExit(name);  // no fade in this scene: leave at once
}

void Door::OnScreenExit(const std::string& nameObject) {
    const std::string& name = GetGameObject().Name();
    if (nameObject != name) return;
    const std::string& from = World::Current().ActiveScene().Name();
    const Target target = FindTarget(sceneName, positionName);
    if (!target.sceneFound) {
        Log::Error("Door " + name + ": no room scene '" + sceneName + "' to open from " + from +
                   "; the player stays here");
        // The exit fade has gone black and stopped the player: undo both, or he sits
        // frozen behind it.
        if (ScreenApperance* screen = ScreenApperance::Main().Get()) screen->PlayEnter(name);
        if (Player* player = Player::OnStage().Get()) player->CancelScreenExit();
        return;
    }
    if (!target.arrivalFound)
        Log::Info("Door " + name + ": the room scene '" + sceneName + "' has no door '" + positionName +
                  "'; the player comes in at its start");
    // Nothing is recorded until the scene file has been found, so a failed exit leaves the door
    // unlocked and the last door unchanged.
    TargetPosition() = positionName;
    if (blockDoor) Lock(name);
    if (positionPlayerIsDoor) {
        LastDoor() = name;
        LastScene() = from;
        PlayerPrefsFile::SetString(keyLastDoor, LastDoor());
        PlayerPrefsFile::SetString(keyLastScene, LastScene());
    }
    // A locked door must stay locked if the game is closed in the next room.
    PlayerPrefsFile::Save();
    World::Current().RequestSceneLoad(sceneName);
}

}  // namespace dh
