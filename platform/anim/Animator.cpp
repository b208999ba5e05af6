/*
 * Runs a state machine step by step: Update moves the clocks, fires the events they passed, ends a
 * finished cross-fade, then tries transitions and poses the nodes. Clocks are in normalized time,
 * where 1 is one pass of the state, while fades count down in seconds. SetController has to come
 * first, as it prepares the controller, fills the parameters, binds curves to nodes and starts a
 * state. Methods called by events may jump the machine, so a jump raises a shared generation
 * number that tells the running step to stop.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace dh {
namespace {

// The clock after `advance`; a step that no float can hold (a speed near the float's
// limit) leaves it where it was, so the pose and the events never read a clock of inf.
float Advanced(float time, float advance) {
    const float after = time + advance;
    return std::isfinite(after) ? after : time;
}

}  // namespace

int Animator::StringToHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // Reading the bytes as unsigned char keeps one above 127 from being sign-extended into the
    // upper bits of the hash.
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed, Within<float>{-kMaxAnimatorSpeed, kMaxAnimatorSpeed})
        .Field("manualUpdate", &Animator::manualUpdate)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

// Sends the controller already set on the object through SetController, since the field alone
// gives no parameters, bindings or start state.
void Animator::Awake() { SetController(controller.Get()); }

void Animator::Update() {
    if (!manualUpdate) Update(Time::deltaTime);
}

void Animator::OnDestroy() {
    // Events of a frame still running must find no machine.
    ++generation;
}

void Animator::SetController(AnimatorController* newController) {
    if (newController) newController->Prepare();
    controller = newController;
    ResetParameters();
    // Indices and clocks refer to the old controller's states, so they are cleared before anything
    // can use them on the new one.
    current = next = -1;
    currentTime = nextTime = fadeLeft = fadeTotal = 0.0f;
    // Raised here as well as in Begin, because a null or empty controller returns before Begin and
    // an event that swapped the machine must still end its loop.
    ++generation;
    Bind();
    if (!controller || controller->states.empty()) return;
    // When defaultState matches no state, the first one starts.
    const int start = controller->FindState(controller->defaultState);
    Begin(start >= 0 ? start : 0, 0.0f, 0.0f);
    ApplyPose();
}

// Flattens the curves of all states into one list: states with 2, 0 and 3 curves give firstBound
// 0, 2, 2 and five entries in `bound`.
void Animator::Bind() {
    bound.clear();
    firstBound.clear();
    if (!controller) return;
    const Transform& root = GetTransform();
    for (const AnimatorStateData& s : controller->states) {
        firstBound.push_back(static_cast<int>(bound.size()));
        for (const AnimatorCurveData& c : s.curves) {
            Transform* node = c.path.empty() ? &GetTransform() : root.Find(c.path);
            if (!node)
                Log::Error("Animator " + GetGameObject().Path() + ": state \"" + s.name + "\" of " +
                           controller->Name() + " animates a missing node '" + c.path + "'");
            // Added even when the node is missing, so that later curves keep their place;
            // ApplyCurves skips the null entry.
            bound.emplace_back(node);
        }
    }
}

// Rebuilds the whole map, so parameters of an earlier controller vanish. Of two parameters with
// the same name the later one counts.
void Animator::ResetParameters() {
    values.clear();
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters)
        values[p.name] = Value{p.type, p.defaultFloat, p.defaultBool};
}

void Animator::Play(std::string_view state, int, float normalizedTime) {
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator: no state \"" + std::string(state) + "\" on " + GetGameObject().Path());
        return;
    }
    // A fade of 0 makes Begin jump at once, which also ends a cross-fade in progress.
    Begin(index, normalizedTime, 0.0f);
    ApplyPose();
}

void Animator::CrossFade(std::string_view state, float duration, int) {
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator: no state \"" + std::string(state) + "\" on " + GetGameObject().Path());
        return;
    }
    // The duration is a fraction of the state being left, as the engine counts it.
    const float length = current >= 0 ? controller->states[current].length : 0.0f;
    // With a duration of 0.25 and a current state of 2 seconds the fade lasts 0.5 seconds. Without
    // a current state it is 0, and Begin jumps.
    Begin(index, 0.0f, duration * length);
    ApplyPose();
}

// Name and type must both match: SetBool on a trigger does nothing, and GetFloat on an integer
// gives 0.
Animator::Value* Animator::Find(const std::string& name, AnimatorParameterType type) {
    const auto it = values.find(name);
    return it != values.end() && it->second.type == type ? &it->second : nullptr;
}

const Animator::Value* Animator::Find(const std::string& name, AnimatorParameterType type) const {
    const auto it = values.find(name);
    return it != values.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::Float)) v->number = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Float);
    return v ? v->number : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    // Integers share the float field, which holds every whole number exactly only up to 16777216
    // in size.
    if (Value* v = Find(name, AnimatorParameterType::Int)) v->number = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Int);
    return v ? static_cast<int>(v->number) : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool)) v->flag = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool);
    return v && v->flag;
}
// The flag stays up until a transition with a condition on it is taken, ResetTrigger clears it or
// the parameters are reset.
void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->flag = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->flag = false;
}

AnimatorStateInfo Animator::Info(int state, float time) const {
    AnimatorStateInfo info;
    // `next` is -1 outside a cross-fade, so asking for the next state then gives the default
    // values.
    if (!controller || state < 0) return info;
    const AnimatorStateData& s = controller->states[state];
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = time;
    info.length = s.length;
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameter.empty() ? 1.0f : GetFloat(s.speedParameter);
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return Info(current, currentTime); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const { return Info(next, nextTime); }
bool Animator::IsInTransition(int) const { return next >= 0; }

// Passes of the state per second: 2 seconds at speed 1 give 0.5, so a step of 0.1 seconds moves
// the clock by 0.05. A length of zero stops the clock instead of dividing by it.
float Animator::StateSpeed(int state) const {
    const AnimatorStateData& s = controller->states[state];
    const float scale = s.speedParameter.empty() ? 1.0f : GetFloat(s.speedParameter);
    return s.length > 0.0f ? s.speed * scale / s.length : 0.0f;
}

void Animator::Update(float dt) {
    if (!controller || current < 0) return;
    const float step = dt * speed;
    const float before = currentTime;
    currentTime = Advanced(currentTime, step * StateSpeed(current));
    // If an event's method jumped the machine, the indices and clocks now belong to that jump, so
    // the rest of this step is dropped.
    if (!FireEvents(current, before, currentTime)) return;
    if (next >= 0) {
        const float nextBefore = nextTime;
        nextTime = Advanced(nextTime, step * StateSpeed(next));
        if (!FireEvents(next, nextBefore, nextTime)) return;
        // The fade runs at the animator's speed but not at that of either state.
        fadeLeft -= step;
        // The incoming state keeps the clock it reached during the fade, so its motion goes on
        // without a break.
        if (fadeLeft <= 0.0f) Begin(next, nextTime, 0.0f);
    }
    // Comes after the events, so a trigger set by one of them can take effect in the same step.
    TakeTransitions();
    ApplyPose();
}

float Animator::LocalSeconds(int state, float time) const {
    const AnimatorStateData& s = controller->states[state];
    // A clock of 2.25 in a looping state of 2 seconds reads 0.5 seconds. Rounding down also
    // handles a clock running backwards: -0.25 reads 1.5 seconds.
    if (s.loop) return (time - std::floor(time)) * s.length;
    return std::clamp(time, 0.0f, 1.0f) * s.length;
}

bool Animator::FireEvents(int state, float from, float to) {
    const AnimatorStateData& s = controller->states[state];
    // A clock that stood still or ran backwards fires nothing.
    if (s.events.empty() || !(to > from) || s.length <= 0.0f) return true;
    const int started = generation;
    const auto fire = [&](const AnimatorEventData& e) {
        if (e.stringParameter.empty()) GetGameObject().SendMessage(e.function, e.floatParameter);
        else GetGameObject().SendMessage(e.function, e.stringParameter);
        // Asked after each call, because the method may have switched states, swapped the
        // controller or destroyed the object. The loops must not touch the state's events again
        // once this is false.
        return generation == started && !IsDestroying();
    };
    // A clock that ran over one whole pass or more in a frame (a huge speed) fires one
    // pass, so a frame calls each event at most once whatever the speed; at such a pace
    // where in the pass the clock stands means nothing.
    if (s.loop && static_cast<double>(to) - from >= 1.0) {
        for (const AnimatorEventData& e : s.events)
            if (!fire(e)) return false;
        return true;
    }
    // A state that does not loop passes its events once; (from, end] of a looping one is
    // shorter than a pass, so it touches at most two.
    const double end = s.loop ? to : std::min(to, 1.0f);
    const double first = std::floor(from);
    for (int pass = 0; pass < (s.loop ? 2 : 1); ++pass) {
        for (const AnimatorEventData& e : s.events) {
            // The event's time as a clock value. In a looping state of 2 seconds with an event at
            // 0.5, a clock going from 0.9 to 1.3 gives 0.25 for pass 0, already behind, and 1.25
            // for pass 1, which fires.
            const double at = first + pass + e.time / s.length;
            // Open at the start and closed at the end, so an event exactly where two steps meet
            // fires in the first of them and not again in the second.
            if (at <= from || at > end) continue;
            if (!fire(e)) return false;
        }
    }
    return true;
}

void Animator::ApplyPose() {
    if (!controller || current < 0) return;
    ApplyCurves(current, currentTime, 1.0f);
    // The next state is blended over the pose the current one has just set, so the order matters.
    // With 0.1 of 0.4 seconds left its weight is 0.75.
    if (next >= 0 && fadeTotal > 0.0f) ApplyCurves(next, nextTime, std::clamp(1.0f - fadeLeft / fadeTotal, 0.0f, 1.0f));
}

void Animator::ApplyCurves(int state, float time, float weight) {
    const AnimatorStateData& s = controller->states[state];
    if (s.curves.empty() || state >= static_cast<int>(firstBound.size())) return;
    const float seconds = LocalSeconds(state, time);
    const int first = firstBound[state];
    for (std::size_t i = 0; i < s.curves.size(); ++i) {
        Transform* node = bound[first + i].Get();
        if (!node) continue;
        const AnimatorCurveData& c = s.curves[i];
        const float value = c.curve.Evaluate(seconds);
        // Read afresh for each curve, so an X and a Y curve on one node keep each other's result.
        Vector3 local = node->LocalPosition();
        switch (c.target) {
        case AnimatedProperty::PositionX:
            local.x = local.x + (value - local.x) * weight;
            node->SetLocalPosition(local);
            break;
        case AnimatedProperty::PositionY:
            local.y = local.y + (value - local.y) * weight;
            node->SetLocalPosition(local);
            break;
        case AnimatedProperty::Rotation: {
            const float from = node->LocalRotation();
            // Goes through DeltaAngle rather than a plain difference because angles wrap: 350 and
            // 10 degrees are 20 apart, not 340.
            node->SetLocalRotation(from + Mathf::DeltaAngle(from, value) * weight);
            break;
        }
        }
    }
}

// All conditions must hold, and a transition with neither conditions nor exit time holds at once.
// A flag mode on a number, or a comparison on a flag, fails.
bool Animator::Holds(const AnimatorTransition& t) const {
    // The clock counts on over whole passes, so an exitTime of 0.75 is still met at 1.2 in a
    // looping state.
    if (t.hasExitTime && currentTime < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const auto it = values.find(c.parameter);
        if (it == values.end()) return false;
        const Value& v = it->second;
        const bool flagged = v.type == AnimatorParameterType::Bool || v.type == AnimatorParameterType::Trigger;
        const float number = v.number;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = flagged && v.flag; break;
        case AnimatorConditionMode::IfNot: ok = flagged && !v.flag; break;
        case AnimatorConditionMode::Greater: ok = !flagged && number > c.threshold; break;
        case AnimatorConditionMode::Less: ok = !flagged && number < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = !flagged && number == c.threshold; break;
        case AnimatorConditionMode::NotEqual: ok = !flagged && number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::TakeTransitions() {
    // Transitions wait until a running cross-fade is over; triggers set meanwhile stay up for
    // them.
    if (next >= 0) return;
    const std::string& from = controller->states[current].name;
    // List order is priority: the first transition that holds is taken.
    for (const AnimatorTransition& t : controller->transitions) {
        const bool anyState = t.from.empty();
        if (!anyState && t.from != from) continue;
        const int target = controller->FindState(t.to);
        // A transition from any state must not lead to the current one, or it would restart that
        // state for as long as its conditions hold.
        if (target < 0 || (anyState && target == current) || !Holds(t)) continue;
        // Triggers are used up only by the transition taken; the lookup by type leaves bools as
        // they are.
        for (const AnimatorCondition& c : t.conditions)
            if (Value* v = Find(c.parameter, AnimatorParameterType::Trigger)) v->flag = false;
        Begin(target, 0.0f, t.duration);
        return;
    }
}

void Animator::Begin(int state, float normalizedTime, float fade) {
    ++generation;
    if (fade <= 0.0f || current < 0) {
        current = state;
        currentTime = normalizedTime;
        next = -1;
        fadeLeft = fadeTotal = 0.0f;
        return;
    }
    // `current` stays in charge during the fade until Update hands over. A new fade begun
    // meanwhile replaces `next` and starts the count again.
    next = state;
    nextTime = normalizedTime;
    fadeLeft = fadeTotal = fade;
}

}  // namespace dh
