#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Vector.h"
#include "platform/core/WorldStateStore.h"

namespace dh {

class Behaviour;
class Component;
class FrameStats;
class GameObject;
class LoadContext;
class Transform;

// The parts of the frame that other layers plug into.
enum class FramePhase { Input, PhysicsStep, Framework, Draw };

// The running game: the loaded scene, the objects kept across loads, and the frame that
// drives their components. One world exists at a time; game code reaches it through the
// free functions below.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // --- scenes ---------------------------------------------------------------
    // Loads assets/scenes/NAME.json now, replacing the loaded scene; false (with the
    // reason logged) when the file is missing or wrong, leaving the old scene in place.
    bool LoadScene(std::string_view name);
    bool LoadSceneFromJson(std::string_view name, const nlohmann::json& data, const std::string& file);
    // Loads a scene at the end of this frame, as game code does.
    void RequestSceneLoad(std::string name);
    Scene& ActiveScene() { return *active; }
    Scene& PersistentScene() { return persistent; }
    static std::vector<std::string> SceneNames();
    void AddSceneLoadedListener(Delegate<void(const std::string&)> listener);

    // --- objects --------------------------------------------------------------
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Copies `original` with all its children and components; references inside the
    // copied hierarchy point to the copies.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vector3 position, float rotation, Transform* parent = nullptr);
    // Objects and components go at the end of the frame (or after `delay` seconds).
    void Destroy(Object* target, float delay = 0.0f);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject& object);
    // Reads one object (and its children) from data into `parent`, or as a root of the
    // loaded scene; lifecycle runs once it is in place. Null with the error logged.
    GameObject* CreateFromJson(const nlohmann::json& data, const std::string& file, Transform* parent = nullptr);

    // The object belongs to the loaded or the kept scene (not a template, not a copy
    // still being made).
    bool InRunningScene(const GameObject& o) const;
    // Every object of the loaded and kept scenes, depth first.
    void ForEachObject(const Delegate<void(GameObject&)>& visit, bool includeInactive = false) const;

    // --- frame ----------------------------------------------------------------
    // One whole frame of `unscaledDelta` real seconds.
    void Frame(float unscaledDelta);
    int AddPhaseHook(FramePhase phase, Delegate<void()> hook);
    void RemovePhaseHook(int id);
    // Frames measure their parts into `stats` from now on (null: no more).
    void MeasureFrames(FrameStats* stats) { frameStats = stats; }

    // --- state ----------------------------------------------------------------
    // The modules' mutable state for this world (see WorldState<T>() below).
    WorldStateStore& States() { return states; }

    // --- used by GameObject and Behaviour ---------------------------------------
    void OnAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Behaviour& behaviour);
    void Schedule(Behaviour& target, std::string method, float delay, float period);
    void CancelScheduled(const Behaviour& target, std::string_view method);
    bool IsScheduled(const Behaviour& target, std::string_view method) const;
    void StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutines(const Behaviour& owner);

    // Clones `original` under `parent` without running any lifecycle yet.
    std::unique_ptr<GameObject> CloneHierarchy(const GameObject& original);
    // Runs Awake/OnEnable over a hierarchy that has just been placed.
    void Activate(GameObject& root);

private:
    struct TimedCall;
    struct RunningRoutine;
    struct Hook;

    void RunStarts();
    void RunTimedCalls();
    void RunRoutines();
    void RunHooks(FramePhase phase);
    void EndOfFrame();
    void MakeLive(Behaviour& b);
    void MakeDormant(Behaviour& b);
    void Deactivate(GameObject& root);
    void TearDown(Component& c);
    void TearDownHierarchy(GameObject& root);
    void DestroyNow(Object* target);
    void UnloadActiveScene();
    void Place(std::unique_ptr<GameObject> object, GameObject* parent);

    // Declared first so that it outlives the objects: their teardown may still reach it.
    WorldStateStore states;
    std::unique_ptr<Scene> active;
    Scene persistent{"DontDestroyOnLoad"};
    std::vector<Behaviour*> updaters;
    bool updatersHaveGaps = false;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::pair<float, Ref<Object>>> delayedDestroys;
    std::vector<TimedCall> timedCalls;
    std::vector<RunningRoutine> routines;
    std::vector<Hook> hooks;
    // Scratch of RunHooks and RunTimedCalls, kept so that a steady frame allocates nothing.
    std::vector<int> dueHooks;
    std::vector<std::pair<float, int>> dueCalls;  // due time, id
    std::string callingMethod;
    std::vector<Delegate<void(const std::string&)>> sceneLoadedListeners;
    std::optional<std::string> pendingScene;
    FrameStats* frameStats = nullptr;
    double fixedAccumulator = 0.0;
    double gameClock = 0.0;
    double unscaledClock = 0.0;
    int nextTimedCallId = 1;
    int nextHookId = 1;
    bool resumingRoutines = false;
};

// The engine's static helpers, on the current world.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, float rotation, Transform* parent = nullptr);
void Destroy(Object* target, float delay = 0.0f);
void DontDestroyOnLoad(GameObject& object);

// The current world's state of kind T, made on first use.
template <class T>
T& WorldState() {
    return World::Current().States().Get<T>();
}

// The current world's state of kind T if a world exists and the state was made. For
// teardown that may run with no world, such as components of shared assets ending with
// the process.
template <class T>
T* WorldStateIfMade() {
    return World::Exists() ? World::Current().States().Find<T>() : nullptr;
}

// The first live component of type T in the loaded and kept scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace dh

#include "platform/core/GameObject.h"

namespace dh {

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    World::Current().ForEachObject(
        [&](GameObject& o) {
            for (const auto& c : o.Components())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        },
        includeInactive);
    return found;
}

}  // namespace dh
