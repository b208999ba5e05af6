/*
 * Plays one room of the corridor run and carries its outcome to the next scene. Awake settles the
 * room number and scales the spawners, FixedUpdate then shrinks their periodScale, and CheckAlive
 * or OnDeathPlayer leads to LoadScene. The zombies left per spawner live in the world's state, not
 * in this object: LoadScene fills the list after a death, and ScaleSpawners blends it into the
 * totals when a room starts again.
 */
#include "modes/ZombiesInRoom.h"

#include <charconv>
#include <cmath>

#include "modes/ManagerZombies.h"
#include "modes/SettingsStartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "screens/transitions/ScreenTitleLevel.h"

namespace dh {

namespace {

// Zombies left per spawner from an earlier death in this room.
struct RoomZombiesLeft {
    std::vector<int> leftTotal;
};

}  // namespace

std::vector<int>& ZombiesInRoom::LeftTotal() { return WorldState<RoomZombiesLeft>().leftTotal; }

namespace {

constexpr float firstCheck = 10.0f;
constexpr float checkPeriod = 5.0f;
constexpr float deathDelay = 4.0f;

// Rounds to hundredths, halves to the even hundredth.
float RoundTo2(float v) { return static_cast<float>(std::nearbyint(v * 100.0f)) / 100.0f; }

}  // namespace

void ZombiesInRoom::Reflect(TypeBuilder<ZombiesInRoom>& t) {
    t.Field("container", &ZombiesInRoom::container)
        .Field("room", &ZombiesInRoom::room)
        .Field("roomMax", &ZombiesInRoom::roomMax)
        .Field("zombiesMax", &ZombiesInRoom::zombiesMax)
        .Field("wallRoom", &ZombiesInRoom::wallRoom)
        .Field("timeCrowd", &ZombiesInRoom::timeCrowd)
        .Field("sceneReplay", &ZombiesInRoom::sceneReplay)
        .Field("sceneGameOver", &ZombiesInRoom::sceneGameOver)
        .Field("titleLevel", &ZombiesInRoom::titleLevel)
        .Field("numZombies", &ZombiesInRoom::numZombies)
        .Field("saveZombiesNum", &ZombiesInRoom::saveZombiesNum)
        .Method("CheckAlive", &ZombiesInRoom::CheckAlive)
        .Method("OnDeathPlayer", &ZombiesInRoom::OnDeathPlayer)
        .Method("LoadScene", &ZombiesInRoom::LoadScene)
        .Method("OnApplicationFocus", &ZombiesInRoom::OnApplicationFocus)
        .Method("OnApplicationPause", &ZombiesInRoom::OnApplicationPause);
}

std::string ZombiesInRoom::currentNum() {
    std::string text;
    for (size_t i = 0; i < LeftTotal().size(); ++i) {
        if (i != 0) text += separator;
        text += std::to_string(LeftTotal()[i]);
    }
    return text;
}

// Rebuilds the list from text: "3,x,7" gives 3, 0, 7. An empty part ends the reading, so "3,,7"
// gives just 3.
void ZombiesInRoom::setCurrentNum(const std::string& text) {
    LeftTotal().clear();
    if (text.empty()) return;
    size_t begin = 0;
    while (begin <= text.size()) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (end == begin) break;
        int value = 0;
        // A damaged save may hold anything here; such a part counts as no zombies.
        const auto parsed = std::from_chars(text.data() + begin, text.data() + end, value);
        // from_chars stops at the first character that does not fit, so "12a" yields 12 with
        // parsed.ptr short of the end; the pointer test turns that into 0.
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + end) value = 0;
        LeftTotal().push_back(value);
        begin = end + 1;
    }
}

void ZombiesInRoom::Awake() {
    if (SettingsStartGame::GameMode() != SettingsStartGame::NONE) room = SettingsStartGame::CurrentCorridor();
    managerZombies.clear();
    for (ManagerZombies* manager : GetGameObject().GetComponents<ManagerZombies>())
        managerZombies.emplace_back(manager);
    ScaleSpawners();
}

// Changes the spawners and zombiesMax in place, so a second call would scale values that are
// already scaled.
void ZombiesInRoom::ScaleSpawners() {
    // The corridor comes from the save and may sit at either end of the int range.
    const int beyondMax = Mathf::ClampToInt(static_cast<double>(room) - roomMax);
    zombiesMax = Mathf::AddClamped(zombiesMax, std::max(0, beyondMax));
    const int extra = Mathf::Clamp(beyondMax, 0, 30);
    Log::Info("ZombiesInRoom.limitOnStage:" + std::to_string(extra));
    const size_t count = managerZombies.size();
    if (count == 0) return;
    // Deals the extra places out in turn: 5 over 3 spawners gives 2, 2 and 1.
    for (int k = 0; k < extra; ++k) managerZombies[static_cast<size_t>(k) % count]->limitOnStage += 1;

    // Summed before the loop below, which changes the totals that the shares are taken from.
    float sum = 0.0f;
    for (const Ref<ManagerZombies>& manager : managerZombies) sum += static_cast<float>(manager->total);
    // A corridor below the first, from a damaged save, plays as the first, not with fewer zombies than none.
    const float b = roomMax != 0
                        ? std::max(0.0f, Mathf::FloorTo(static_cast<float>(room) / static_cast<float>(roomMax), 3))
                        : 1.0f;
    // Leftovers are matched to spawners by index, so a list of another length is ignored.
    const bool restoreLeft = saveZombiesNum && LeftTotal().size() == count;
    for (size_t i = 0; i < count; ++i) {
        ManagerZombies& manager = *managerZombies[i];
        manager.periodAdd = Mathf::FloorTo(Mathf::Lerp(manager.periodAdd, 0.0f, b), 2);
        manager.timeStart = Mathf::FloorTo(Mathf::Lerp(manager.timeStart, 2.0f, b), 2);
        manager.scaleSpeedMove = RoundTo2(Mathf::Lerp(manager.scaleSpeedMove, manager.scaleSpeedMoveMax, b));
        // Each spawner gains its share of zombiesMax times b: a total of 10 in a sum of 50, with
        // zombiesMax 50 and b 1, gains 10 and ends at 20. The test keeps a zero sum out of the
        // division.
        if (sum > 0.0f)
            manager.total = Mathf::AddClamped(
                manager.total, Mathf::ClampToInt(std::nearbyint(
                                   b * (static_cast<double>(manager.total) / sum * static_cast<double>(zombiesMax)))));
        // The further the corridor, the less an earlier death helps: 4 left against a full 20 at b
        // 0.5 mixes at 0.4, giving 10.4, rounded up to 11.
        if (restoreLeft)
            manager.total = Mathf::ClampToInt(std::ceil(
                Mathf::Lerp(static_cast<float>(LeftTotal()[i]), static_cast<float>(manager.total), 0.8f * b)));
    }
}

void ZombiesInRoom::Start() {
    if (GameObject* parent = container.Get()) GetTransform().SetParent(&parent->GetTransform());
    startPosition = GetTransform().Position();
    InvokeRepeating("CheckAlive", firstCheck, checkPeriod);
    if (ScreenTitleLevel* title = titleLevel.Get()) title->ShowStart(Mathf::AddClamped(room, 1));
    if (Player::OnStage()) {
        const Ref<ZombiesInRoom> self(this);
        Player::ListenersDeath() = [self] {
            if (self) self->OnDeathPlayer();
        };
    }
}

// The smaller of two scales wins: with wallRoom 10 and timeCrowd 120, moving 4 units gives 0.6 and
// 90 seconds give 0.25, so periodScale is 0.25. A zero wallRoom or timeCrowd switches its part
// off, which also avoids dividing by it.
void ZombiesInRoom::FixedUpdate() {
    zombiesLeft.Show(numZombies.Get());
    currentTimerCrowd += Time::fixedDeltaTime;
    const float x = GetTransform().Position().x;
    for (const Ref<ManagerZombies>& manager : managerZombies) {
        if (!manager) continue;
        if (wallRoom != 0.0f) manager->periodScale = Mathf::Clamp01(1.0f - (x - startPosition.x) / wallRoom);
        if (timeCrowd != 0.0f) {
            // Holds the timer at timeCrowd so that the scale stops at 0 instead of turning
            // negative.
            currentTimerCrowd = std::min(currentTimerCrowd, timeCrowd);
            manager->periodScale = std::min(manager->periodScale, (timeCrowd - currentTimerCrowd) / timeCrowd);
        }
    }
}

void ZombiesInRoom::CheckAlive() {
    zombiesLeft.Show(numZombies.Get());
    if (ManagerZombies::AliveSceneTotal() != 0) return;
    CancelInvoke("CheckAlive");
    setCurrentNum("");
    const Ref<ZombiesInRoom> self(this);
    if (ScreenTitleLevel* title = titleLevel.Get())
        title->ShowCompelete([self] {
            if (self) self->LoadScene();
        });
    else LoadScene();
}

void ZombiesInRoom::OnDeathPlayer() {
    CancelInvoke("CheckAlive");
    Invoke("LoadScene", deathDelay);
}

void ZombiesInRoom::LoadScene() {
    // The complete title calls back on every frame until the next scene is in.
    if (leaving) return;
    leaving = true;
    const Player* player = Player::OnStage().Get();
    const int money = player ? Mathf::ClampToInt(std::ceil(player->moneyHits())) : 0;
    // Being dead decides the branch, even if the room was cleared first; a missing player goes on
    // to the next corridor.
    if (player && player->IsDead()) {
        if (saveZombiesNum) {
            LeftTotal().clear();
            // A missing spawner still gets its 0, which keeps the entries in step with the spawner
            // indexes in ScaleSpawners.
            for (const Ref<ManagerZombies>& manager : managerZombies)
                LeftTotal().push_back(manager ? manager->totalAlive() : 0);
        }
        SettingsStartGame::ResultGame(ManagerZombies::Kills(), 0.0f, money);
        SettingsStartGame::GameOver(true, true);
    } else {
        SettingsStartGame::NextCorridor();
        SettingsStartGame::ResultGame(ManagerZombies::Kills(), player ? player->scores() : 0.0f, money);
    }
    // Lives are read last, after the death branch has called GameOver.
    World::Current().RequestSceneLoad(SettingsStartGame::NumLives() <= 0 ? sceneGameOver : sceneReplay);
}

void ZombiesInRoom::OnApplicationFocus(bool hasFocus) { SettingsStartGame::ApplicationFocus(hasFocus); }

// Pausing is reported as losing focus, so both events reach one handler.
void ZombiesInRoom::OnApplicationPause(bool paused) { SettingsStartGame::ApplicationFocus(!paused); }

}  // namespace dh
