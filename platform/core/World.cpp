/*
 * Keeps two scenes of game objects, the loaded one and a persistent one, and drives their
 * components from waking to teardown. New hierarchies are built or cloned apart, then go through
 * Place, which gives them an owner and a scene, and Activate, which wakes them parents first.
 * MakeLive and MakeDormant connect a behaviour to the update list and the start queue. Frame fixes
 * the order of each tick: input, starts, fixed steps, updates, timed calls, routines, late
 * updates, drawing, and finally EndOfFrame, where queued destruction and a requested scene load
 * happen. Game code can change nearly every list during a pass, so the loops work by index, by id
 * or on a copy.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/DataError.h"
#include "platform/core/FrameStats.h"
#include "platform/core/JsonFile.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectReader.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"

namespace dh {

// A call waiting for its time. RunTimedCalls looks it up again by id, because a call that runs may
// add or erase others and move the vector.
struct World::TimedCall {
    int id;
    Ref<Behaviour> target;
    std::string method;
    float due;
    float period;  // below 0: once
};

// A suspended routine with the behaviour it belongs to. Cancelling sets the flag first; the entry
// is erased only when RunRoutines is not walking the vector.
struct World::RunningRoutine {
    Ref<Behaviour> owner;
    Routine routine;
    bool cancelled = false;
};

// One function plugged into a phase of the frame. RunHooks finds it by id and holds a share of the
// function while it runs, so a hook may remove itself.
struct World::Hook {
    int id;
    FramePhase phase;
    // Shared, so that running it takes no copy of the function.
    std::shared_ptr<Delegate<void()>> run;
};

namespace {
// Set by the constructor and cleared by the destructor of the same world.
World* current = nullptr;
// A wait that ends within this of now ends now, so float sums do not cost a frame.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

// An empty scene stands in until the first load, so the code here can dereference the active scene
// without a null check.
World::World() : active(std::make_unique<Scene>("")) { current = this; }

World::~World() {
    // Tear everything down while the world still answers the components' calls.
    UnloadActiveScene();
    // Every root is torn down before the first is freed, so an OnDestroy can still reach objects
    // under other roots.
    for (auto& root : persistent.roots) TearDownHierarchy(*root);
    persistent.roots.clear();
    routines.clear();
    // If another world has been made since, the pointer belongs to that one and stays.
    if (current == this) current = nullptr;
}

// Dereferences without a check; callers that may run with no world ask Exists first.
World& World::Current() { return *current; }
bool World::Exists() { return current != nullptr; }

// ---------------------------------------------------------------------------------
// Scenes

std::vector<std::string> World::SceneNames() {
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The listing order is unspecified, hence the sort.
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Application::AssetsPath() + "/scenes", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool World::LoadScene(std::string_view name) {
    const JsonFile file = JsonFile::Read(Application::AssetsPath() + "/scenes/" + std::string(name) + ".json");
    if (file.Missing()) {
        Log::Error("Scene '" + std::string(name) + "' not found: " + file.Name());
        return false;
    }
    if (!file.Ok()) {
        Log::Error(file.Error());
        return false;
    }
    return LoadSceneFromJson(name, file.Root(), file.Name());
}

bool World::LoadSceneFromJson(std::string_view name, const nlohmann::json& data, const std::string& file) {
    // The name is copied before the unload, which could free the text it views.
    auto scene = std::make_unique<Scene>(std::string(name));
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        // Everything is read before the old scene is touched, so a data error returns with that
        // scene still running.
        roots = ObjectReader::ReadScene(data, file);
    } catch (const DataError& e) {
        Log::Error(e.what());
        return false;
    }
    UnloadActiveScene();
    active = std::move(scene);
    // Only this clock restarts with a scene; Time::time runs on, so due times set earlier stay
    // valid.
    Time::timeSinceLevelLoad = 0.0f;
    // Two passes: all roots are placed before any is activated, so an Awake can find objects from
    // anywhere in the new scene.
    std::vector<GameObject*> placed;
    for (auto& root : roots) {
        placed.push_back(root.get());
        Place(std::move(root), nullptr);
    }
    for (GameObject* root : placed) Activate(*root);
    // Walks a copy, because a listener may add another listener and move the vector.
    for (const auto& listener : std::vector(sceneLoadedListeners)) listener(active->name);
    return true;
}

// There is one slot, so a second request in the same frame replaces the first. EndOfFrame carries
// it out.
void World::RequestSceneLoad(std::string name) { pendingScene = std::move(name); }

void World::AddSceneLoadedListener(Delegate<void(const std::string&)> listener) {
    sceneLoadedListeners.push_back(std::move(listener));
}

// Runs teardown over the whole scene before freeing any of it. The persistent roots are not
// touched.
void World::UnloadActiveScene() {
    auto& roots = active->roots;
    for (auto& root : roots) TearDownHierarchy(*root);
    roots.clear();
}

// ---------------------------------------------------------------------------------
// Objects

bool World::InRunningScene(const GameObject& o) const { return o.scene == active.get() || o.scene == &persistent; }

// Hands the object to its parent, or to the loaded scene's roots when there is none, then sets the
// scene on the whole hierarchy. A child takes its parent's scene, so one placed under a persistent
// object is persistent too. Nothing wakes here; the caller runs Activate.
void World::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject* raw = object.get();
    if (parent) {
        raw->LinkParent(parent);
        parent->children.push_back(std::move(object));
    } else {
        active->roots.push_back(std::move(object));
    }
    Scene* scene = parent ? parent->scene : active.get();
    std::function<void(GameObject&)> assign = [&](GameObject& o) {
        o.scene = scene;
        for (auto& child : o.children) assign(*child);
    };
    assign(*raw);
    raw->RefreshActiveInHierarchy();
}

// Does not call Activate: components added to the new object later are woken through OnAttached.
GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    Place(std::move(object), parent ? &parent->GetGameObject() : nullptr);
    return raw;
}

// Works in two passes. The first builds all objects and components and records each original with
// its copy; the second copies fields with that complete map, so a reference to an object that
// comes later in the hierarchy can also be redirected to its copy.
std::unique_ptr<GameObject> World::CloneHierarchy(const GameObject& original) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> componentPairs;
    std::function<std::unique_ptr<GameObject>(const GameObject&)> copy = [&](const GameObject& from) {
        auto to = std::make_unique<GameObject>(from.name);
        to->tag = from.tag;
        to->layer = from.layer;
        to->activeSelf = from.activeSelf;
        Transform& t = *to->transform;
        const Transform& ft = *from.transform;
        t.SetLocalPosition(ft.LocalPosition());
        t.SetLocalRotation(ft.LocalRotation());
        t.SetLocalScale(ft.LocalScale());
        map.Add(&from, to.get());
        map.Add(from.transform, to->transform);
        for (const auto& c : from.components) {
            // A new GameObject already has its Transform, whose local values were copied above;
            // making another would give it two.
            if (c.get() == from.transform) continue;
            const TypeInfo* type = c->Type();
            std::unique_ptr<Object> made = type ? type->Create() : nullptr;
            auto* component = dynamic_cast<Component*>(made.get());
            if (!component) {
                Log::Error("Cannot copy a component of an unregistered type on " + from.Path());
                continue;
            }
            // Ownership passes to the Component pointer built below; without the release both
            // pointers would delete the component.
            made.release();
            if (auto* fb = dynamic_cast<const Behaviour*>(c.get()))
                static_cast<Behaviour*>(component)->enabled = fb->enabled;
            Component* attached = to->Attach(std::unique_ptr<Component>(component), type);
            map.Add(c.get(), attached);
            componentPairs.emplace_back(c.get(), attached);
        }
        for (const auto& child : from.children) {
            auto childCopy = copy(*child);
            childCopy->LinkParent(to.get());
            to->children.push_back(std::move(childCopy));
        }
        return to;
    };
    auto root = copy(original);
    map.Sort();
    // Only components whose type could create a copy are in the pairs, so Type() is not null here.
    for (const auto& [from, to] : componentPairs) from->Type()->CopyFields(*from, *to, map);
    return root;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    auto copy = CloneHierarchy(original);
    GameObject* raw = copy.get();
    Place(std::move(copy), parent ? &parent->GetGameObject() : nullptr);
    Activate(*raw);
    return raw;
}

GameObject* World::Instantiate(const GameObject& original, Vector3 position, float rotation, Transform* parent) {
    auto copy = CloneHierarchy(original);
    GameObject* raw = copy.get();
    Place(std::move(copy), parent ? &parent->GetGameObject() : nullptr);
    // The pose is set after placing and before Activate, so Awake and OnEnable already see the
    // final position and parent.
    raw->GetTransform().SetPosition(position);
    raw->GetTransform().SetRotation(rotation);
    Activate(*raw);
    return raw;
}

GameObject* World::CreateFromJson(const nlohmann::json& data, const std::string& file, Transform* parent) {
    std::unique_ptr<GameObject> object;
    try {
        object = ObjectReader::ReadObject(data, file);
    } catch (const DataError& e) {
        Log::Error(e.what());
        return nullptr;
    }
    GameObject* raw = object.get();
    Place(std::move(object), parent ? &parent->GetGameObject() : nullptr);
    Activate(*raw);
    return raw;
}

// With a delay, the target is only noted with its due game time and is not yet marked: 0.5 at time
// 2.0 falls due at 2.5. EndOfFrame then calls this again without a delay. The mark made here at
// once stops a second queuing and makes Activate, timed calls and routines pass the object over.
void World::Destroy(Object* target, float delay) {
    if (!target) return;
    if (delay > 0.0f) {
        delayedDestroys.emplace_back(Time::time + delay, Ref<Object>(target));
        return;
    }
    if (target->destroying) return;
    target->destroying = true;
    destroyQueue.emplace_back(target);
}

void World::DestroyImmediate(Object* target) {
    if (target) DestroyNow(target);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Scenes own roots only, so the whole hierarchy around the object moves. If it is already
    // persistent, or in neither running scene, nothing happens.
    GameObject* root = &object;
    while (root->parent) root = root->parent;
    if (root->scene != active.get()) return;
    auto& roots = active->roots;
    const auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == root; });
    if (it == roots.end()) return;
    // The pointer is moved out first, since erasing the entry while it still owned the root would
    // delete the hierarchy.
    auto owned = std::move(*it);
    roots.erase(it);
    std::function<void(GameObject&)> assign = [&](GameObject& o) {
        o.scene = &persistent;
        for (auto& child : o.children) assign(*child);
    };
    assign(*owned);
    persistent.roots.push_back(std::move(owned));
}

// Indexes and sizes are read afresh at each step, so the visitor may add objects. Without
// includeInactive, an inactive object hides its entire subtree.
void World::ForEachObject(const Delegate<void(GameObject&)>& visit, bool includeInactive) const {
    Delegate<void(GameObject&)> walk = [&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy) return;
        visit(o);
        for (std::size_t i = 0; i < o.children.size(); ++i) walk(*o.children[i]);
    };
    for (std::size_t i = 0; i < active->roots.size(); ++i) walk(*active->roots[i]);
    for (std::size_t i = 0; i < persistent.roots.size(); ++i) walk(*persistent.roots[i]);
}

// ---------------------------------------------------------------------------------
// Lifecycle

void World::OnAttached(Component& component) {
    GameObject& o = component.GetGameObject();
    // A component on a template or an inactive object sleeps on; Activate wakes it when its object
    // becomes active in a running scene.
    if (!InRunningScene(o) || !o.activeInHierarchy) return;
    // Set before the call, so an Activate reached from inside Awake does not wake the component
    // twice.
    component.awoken = true;
    component.Awake();
    if (auto* b = dynamic_cast<Behaviour*>(&component); b && b->enabled && o.activeInHierarchy) MakeLive(*b);
}

// Serves both newly placed and switched-on hierarchies. It can run repeatedly over the same
// objects: awoken keeps Awake to one call, and live keeps a behaviour from being enabled twice.
void World::Activate(GameObject& root) {
    if (!InRunningScene(root) || !root.activeInHierarchy) return;
    // Components may add components or children while they wake, so walk by index.
    for (std::size_t i = 0; i < root.components.size(); ++i) {
        Component* c = root.components[i].get();
        if (!root.activeInHierarchy) return;  // an Awake switched the object off
        if (!c->awoken && !c->destroying) {
            c->awoken = true;
            c->Awake();
        }
        if (auto* b = dynamic_cast<Behaviour*>(c);
            b && b->enabled && !b->live && !b->destroying && root.activeInHierarchy)
            MakeLive(*b);
    }
    for (std::size_t i = 0; i < root.children.size(); ++i) Activate(*root.children[i]);
}

// Leaves awoken set, so switching the object on again brings OnEnable but no second Awake.
// Routines stopped here do not resume then.
void World::Deactivate(GameObject& root) {
    for (std::size_t i = 0; i < root.components.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(root.components[i].get()); b && b->live) {
            MakeDormant(*b);
            StopRoutines(*b);
        }
    for (std::size_t i = 0; i < root.children.size(); ++i) Deactivate(*root.children[i]);
}

void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    if (!InRunningScene(object)) return;
    if (object.activeInHierarchy && !wasActiveInHierarchy) Activate(object);
    else if (!object.activeInHierarchy && wasActiveInHierarchy) Deactivate(object);
}

void World::OnEnabledChanged(Behaviour& b) {
    GameObject& o = b.GetGameObject();
    // A change made before Awake needs no action, because the code that wakes the behaviour reads
    // enabled afterwards. Disabling alone leaves routines running, unlike Deactivate.
    if (!InRunningScene(o) || !o.activeInHierarchy || !b.awoken) return;
    if (b.enabled && !b.live) MakeLive(b);
    else if (!b.enabled && b.live) MakeDormant(b);
}

void World::MakeLive(Behaviour& b) {
    b.live = true;
    // Types without frame hooks of their own stay out of the update list; a type never
    // registered is called as any other.
    if (const TypeInfo* type = b.Type(); !type || type->HasFrameHooks()) {
        b.updateSlot = static_cast<int>(updaters.size());
        updaters.push_back(&b);
    }
    // A behaviour switched off and on before its first start keeps its one place in the queue.
    if (!b.started && !b.startQueued) {
        b.startQueued = true;
        startQueue.emplace_back(&b);
    }
    // Comes last because OnEnable may disable the behaviour again, and MakeDormant then needs the
    // update slot to be set.
    b.OnEnable();
}

// The slot is emptied rather than erased: a loop over updaters may be running, and the other
// behaviours' slot numbers must stay right. EndOfFrame closes the gaps.
void World::MakeDormant(Behaviour& b) {
    b.live = false;
    if (b.updateSlot >= 0) {
        updaters[static_cast<std::size_t>(b.updateSlot)] = nullptr;
        updatersHaveGaps = true;
        b.updateSlot = -1;
    }
    b.OnDisable();
}

// OnDisable comes before OnDestroy. Clearing awoken limits OnDestroy to one call, and a component
// that never woke gets none.
void World::TearDown(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->live) MakeDormant(*b);
        StopRoutines(*b);
    }
    if (c.awoken) {
        c.awoken = false;
        c.OnDestroy();
    }
}

// Only runs the callbacks and marks the objects; the caller frees the memory afterwards.
void World::TearDownHierarchy(GameObject& root) {
    root.destroying = true;
    for (std::size_t i = 0; i < root.components.size(); ++i) TearDown(*root.components[i]);
    for (std::size_t i = 0; i < root.children.size(); ++i) TearDownHierarchy(*root.children[i]);
}

void World::DestroyNow(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        TearDownHierarchy(*go);
        // Finds the list that owns the object: its parent's children, its scene's roots, or the
        // loaded scene's roots if it has no scene. The search follows teardown, since OnDestroy
        // may have changed that list.
        auto& siblings = go->parent ? go->parent->children : go->scene ? go->scene->roots : active->roots;
        const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == go; });
        if (it != siblings.end()) siblings.erase(it);  // deletes the object and its children
        return;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("A Transform cannot be destroyed; destroy its game object instead");
            return;
        }
        TearDown(*c);
        auto& list = c->owner->components;
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == c; });
        if (it != list.end()) list.erase(it);
        return;
    }
    Log::Error("Only game objects and components can be destroyed");
}

// ---------------------------------------------------------------------------------
// Timed calls and routines

void World::Schedule(Behaviour& target, std::string method, float delay, float period) {
    // Due times are in game time, so a time scale of 0 holds the call back. A negative period
    // means a single call.
    timedCalls.push_back({nextTimedCallId++, Ref<Behaviour>(&target), std::move(method), Time::time + delay, period});
}

// An empty method name matches all calls of the target.
void World::CancelScheduled(const Behaviour& target, std::string_view method) {
    std::erase_if(timedCalls, [&](const TimedCall& t) {
        return t.target.Get() == &target && (method.empty() || t.method == method);
    });
}

bool World::IsScheduled(const Behaviour& target, std::string_view method) const {
    return std::any_of(timedCalls.begin(), timedCalls.end(), [&](const TimedCall& t) {
        return t.target.Get() == &target && (method.empty() || t.method == method);
    });
}

// Gathers the ids that are due before running any, so a call scheduled by another call waits for a
// later frame, and a repeating one runs at most once per frame.
void World::RunTimedCalls() {
    std::erase_if(timedCalls, [](const TimedCall& t) { return !t.target; });
    dueCalls.clear();
    for (const auto& t : timedCalls)
        if (t.due <= Time::time + kTimeEpsilon) dueCalls.emplace_back(t.due, t.id);
    // Sorts by due time, then by id, so calls due at the same moment run in the order they were
    // scheduled.
    std::sort(dueCalls.begin(), dueCalls.end());
    for (const auto& [when, id] : dueCalls) {
        // Earlier calls of this frame may have cancelled or rescheduled this one.
        const auto it = std::find_if(timedCalls.begin(), timedCalls.end(),
                                     [id = id](const TimedCall& t) { return t.id == id; });
        if (it == timedCalls.end()) continue;
        // Target and method are copied out because the entry may be erased below or by the call
        // itself.
        const Ref<Behaviour> target = it->target;
        callingMethod.assign(it->method);
        // The next due time counts from the last due time, not from now, so lateness does not add
        // up: a call due at 1.0 with period 0.5 that runs at 1.02 is next due at 1.5. The minimum
        // of half a fixed step keeps a period of 0 moving forward.
        if (it->period >= 0.0f) it->due += std::max(it->period, Time::fixedDeltaTime * 0.5f);
        else timedCalls.erase(it);
        Behaviour* behaviour = target.Get();
        if (!behaviour || behaviour->IsDestroying()) continue;
        const TypeInfo* type = behaviour->Type();
        if (!type || !type->Call(*behaviour, callingMethod))
            Log::Error("Timed call: no method '" + callingMethod + "' on " + behaviour->GetGameObject().Path());
    }
}

void World::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.GetGameObject().ActiveInHierarchy()) {
        Log::Warning("Routine not started: " + owner.GetGameObject().Path() + " is inactive");
        return;
    }
    // The routine runs up to its first wait inside this call; one that finishes there is never
    // stored.
    routine.Resume();
    if (routine.Done()) return;
    routines.push_back({Ref<Behaviour>(&owner), std::move(routine), false});
}

void World::StopRoutines(const Behaviour& owner) {
    for (auto& r : routines)
        if (r.owner.Get() == &owner) r.cancelled = true;
    // While RunRoutines is walking, erasing would shift the entries it indexes, so the mark is
    // enough and it sweeps them up at its end.
    if (!resumingRoutines) std::erase_if(routines, [](const RunningRoutine& r) { return r.cancelled; });
}

void World::RunRoutines() {
    resumingRoutines = true;
    // The count is fixed at the start, so routines started during this pass are first looked at in
    // the next frame.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& r = routines[i];
        if (r.cancelled) continue;
        Behaviour* owner = r.owner.Get();
        if (!owner || owner->IsDestroying()) {
            r.cancelled = true;
            continue;
        }
        const RoutineWait& wait = r.routine.Wait();
        bool ready = false;
        switch (wait.kind) {
        // Started or resumed earlier in this very frame (from Start or Update): wait on.
        case RoutineWait::Kind::NextFrame: ready = Time::frameCount > wait.frame; break;
        // Game seconds stand still when the time scale is 0; unscaled seconds go on.
        case RoutineWait::Kind::GameSeconds: ready = Time::time + kTimeEpsilon >= wait.until; break;
        case RoutineWait::Kind::UnscaledSeconds: ready = Time::unscaledTime + kTimeEpsilon >= wait.until; break;
        // A wait without a condition counts as fulfilled.
        case RoutineWait::Kind::Condition: ready = !wait.condition || wait.condition(); break;
        }
        if (!ready) continue;
        // Resuming may start routines, which can move the vector: keep the routine aside.
        Routine running = std::move(r.routine);
        running.Resume();
        // Looked up again, because the earlier reference may dangle after Resume. The index still
        // holds, as nothing is erased during the pass. If the routine's owner stopped it
        // meanwhile, the cancelled flag survives and the sweep below removes it.
        RunningRoutine& slot = routines[i];
        if (running.Done()) slot.cancelled = true;
        else slot.routine = std::move(running);
    }
    resumingRoutines = false;
    std::erase_if(routines, [](const RunningRoutine& r) { return r.cancelled; });
}

// ---------------------------------------------------------------------------------
// Frame

int World::AddPhaseHook(FramePhase phase, Delegate<void()> hook) {
    hooks.push_back({nextHookId, phase, std::make_shared<Delegate<void()>>(std::move(hook))});
    return nextHookId++;
}

void World::RemovePhaseHook(int id) {
    std::erase_if(hooks, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    // A hook may add or remove hooks: run those present when the phase began, each only
    // while it is still installed.
    const std::size_t first = dueHooks.size();  // a hook may run a phase of its own
    for (const Hook& h : hooks)
        if (h.phase == phase) dueHooks.push_back(h.id);
    const std::size_t last = dueHooks.size();
    for (std::size_t i = first; i < last; ++i) {
        const int id = dueHooks[i];
        const auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks.end()) continue;
        const std::shared_ptr<Delegate<void()>> run = it->run;  // the vector may move while the hook runs
        (*run)();
    }
    // Trims back to the size found on entry: with 3 ids of an outer phase in the list, a nested
    // run uses places 3 and up and leaves those 3 untouched.
    dueHooks.resize(first);
}

void World::RunStarts() {
    // Start may enable further behaviours; they join the queue and start in this pass.
    // One that is no longer live leaves the queue and joins it again when it is: a fight
    // holds hundreds of such (parts switched off before their first frame).
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        Behaviour* b = startQueue[i].Get();
        if (!b || b->started) continue;
        // Cleared before the live check, so a behaviour that has gone dormant can be queued again
        // by a later MakeLive.
        b->startQueued = false;
        if (!b->live) continue;
        // Set before the call, so disabling and enabling within Start does not queue a second
        // start.
        b->started = true;
        b->Start();
    }
    std::erase_if(startQueue, [](const Ref<Behaviour>& r) {
        const Behaviour* b = r.Get();
        return !b || !b->startQueued;
    });
}

void World::Frame(float unscaledDelta) {
    // Clocks add up in double so that a fixed frame time lands exactly on round
    // times (five frames of 0.02 s make 0.1 s).
    Time::unscaledDeltaTime = unscaledDelta;
    unscaledClock += unscaledDelta;
    Time::unscaledTime = static_cast<float>(unscaledClock);
    const float delta = unscaledDelta * Time::timeScale;
    Time::frameCount++;
    if (frameStats) frameStats->BeginFrame();

    RunHooks(FramePhase::Input);
    // Behaviours that are already waiting get Start before their first FixedUpdate.
    RunStarts();

    // Time not used up by whole steps carries over: a delta of 0.05 with steps of 0.02 gives two
    // steps and leaves 0.01 for the next frame.
    fixedAccumulator += delta;
    int steps = 0;
    const double frameStartTime = gameClock;
    if (frameStats) frameStats->Enter(FrameStats::Part::Physics);
    // A fixed step of 0 or less turns the steps off; the epsilon keeps rounding from pushing a
    // step into the next frame.
    while (fixedAccumulator + kTimeEpsilon >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0.0f) {
        if (steps == Time::maxFixedStepsPerFrame) {
            fixedAccumulator = 0.0;  // drop the backlog rather than fall further behind
            break;
        }
        fixedAccumulator -= Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        for (std::size_t i = 0; i < updaters.size(); ++i)
            if (Behaviour* b = updaters[i]; b && b->started) b->FixedUpdate();
        RunHooks(FramePhase::PhysicsStep);
        // During the steps the clock climbs from the previous frame's time: with 1.00 before and a
        // delta of 0.05, two steps of 0.02 see 1.00 and 1.02. Then it is set to 1.05 for Update.
        Time::time += Time::fixedDeltaTime;
        ++steps;
    }
    if (frameStats) frameStats->Enter(FrameStats::Part::Update);
    gameClock = frameStartTime + delta;
    Time::time = static_cast<float>(gameClock);
    Time::deltaTime = delta;
    Time::timeSinceLevelLoad += delta;

    // Catches behaviours made live during the fixed steps, so they still get their first Update in
    // this frame.
    RunStarts();
    for (std::size_t i = 0; i < updaters.size(); ++i)
        if (Behaviour* b = updaters[i]; b && b->started) b->Update();
    RunTimedCalls();
    RunRoutines();
    // Runs after timed calls and routines, so LateUpdate sees what those changed in this frame.
    // Behaviours not yet started are passed over.
    for (std::size_t i = 0; i < updaters.size(); ++i)
        if (Behaviour* b = updaters[i]; b && b->started) b->LateUpdate();

    RunHooks(FramePhase::Framework);
    if (frameStats) frameStats->Enter(FrameStats::Part::Drawing);
    RunHooks(FramePhase::Draw);
    if (frameStats) frameStats->Enter(FrameStats::Part::Update);
    // Follows drawing, so objects queued for destruction in this frame are still there for the
    // Draw hooks.
    EndOfFrame();
    if (frameStats) frameStats->EndFrame();
}

// The order matters: due delayed destroys join the queue, the queue is emptied, the update list is
// compacted, and only then may a new scene load.
void World::EndOfFrame() {
    for (std::size_t i = 0; i < delayedDestroys.size();) {
        if (delayedDestroys[i].first <= Time::time + kTimeEpsilon) {
            Object* target = delayedDestroys[i].second.GetObject();
            delayedDestroys.erase(delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(target);
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more; those go in this pass too.
    while (!destroyQueue.empty()) {
        // The batch is taken out first because OnDestroy may append to destroyQueue, which would
        // move the vector being walked.
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        // A target that already went along with its parent gives null and is skipped.
        for (auto& ref : queue)
            if (Object* target = ref.GetObject()) DestroyNow(target);
    }
    // Each behaviour's slot number is rewritten to its new place, since MakeDormant uses it to
    // find the entry to empty.
    if (updatersHaveGaps) {
        std::erase(updaters, nullptr);
        for (std::size_t i = 0; i < updaters.size(); ++i) updaters[i]->updateSlot = static_cast<int>(i);
        updatersHaveGaps = false;
    }
    if (pendingScene) {
        // The request is taken out and cleared before loading, so one made by an Awake of the new
        // scene is kept for the next frame's end.
        const std::string name = std::move(*pendingScene);
        pendingScene.reset();
        LoadScene(name);
    }
}

// ---------------------------------------------------------------------------------

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return World::Current().Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject& original, Vector3 position, float rotation, Transform* parent) {
    return World::Current().Instantiate(original, position, rotation, parent);
}
void Destroy(Object* target, float delay) { World::Current().Destroy(target, delay); }
void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace dh
