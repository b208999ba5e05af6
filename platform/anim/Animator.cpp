#include "platform/anim/Animator.h"

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeBuilder.h"

namespace dh {
namespace {

constexpr const char* layerName = "Base Layer.";

}  // namespace

int Animator::StringToHash(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("manualUpdate", &Animator::manualUpdate)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::Awake() { SetController(controller.Get()); }

void Animator::Update() {
    if (!manualUpdate) Update(Time::deltaTime);
}

void Animator::SetController(AnimatorController* newController) {
    controller = newController;
    ResetParameters();
    current = next = -1;
    currentTime = nextTime = fadeLeft = 0.0f;
    if (!controller || controller->states.empty()) return;
    const int start = controller->FindState(controller->defaultState);
    Begin(start >= 0 ? start : 0, 0.0f, 0.0f);
}

void Animator::ResetParameters() {
    values.clear();
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters)
        values[p.name] = Value{p.type, p.defaultFloat, p.defaultBool};
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator: no state \"" + state + "\" on " + GetGameObject().Path());
        return;
    }
    Begin(index, normalizedTime, 0.0f);
}

void Animator::CrossFade(const std::string& state, float duration, int) {
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator: no state \"" + state + "\" on " + GetGameObject().Path());
        return;
    }
    // The duration is a fraction of the state being left, as the engine counts it.
    const float length = current >= 0 ? controller->states[current].length : 0.0f;
    Begin(index, 0.0f, duration * length);
}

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
void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->flag = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->flag = false;
}

AnimatorStateInfo Animator::Info(int state, float time) const {
    AnimatorStateInfo info;
    if (!controller || state < 0) return info;
    const AnimatorStateData& s = controller->states[state];
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash(layerName + s.name);
    info.tagHash = StringToHash(s.tag);
    info.normalizedTime = time;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return Info(current, currentTime); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const { return Info(next, nextTime); }
bool Animator::IsInTransition(int) const { return next >= 0; }

float Animator::StateSpeed(int state) const {
    const AnimatorStateData& s = controller->states[state];
    const float scale = s.speedParameter.empty() ? 1.0f : GetFloat(s.speedParameter);
    return s.length > 0.0f ? s.speed * scale / s.length : 0.0f;
}

void Animator::Update(float dt) {
    if (!controller || current < 0) return;
    const float step = dt * speed;
    currentTime += step * StateSpeed(current);
    if (next >= 0) {
        nextTime += step * StateSpeed(next);
        fadeLeft -= step;
        if (fadeLeft <= 0.0f) Begin(next, nextTime, 0.0f);
    }
    TakeTransitions();
}

bool Animator::Holds(const AnimatorTransition& t) const {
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
    if (next >= 0) return;
    const std::string& from = controller->states[current].name;
    for (const AnimatorTransition& t : controller->transitions) {
        const bool anyState = t.from.empty();
        if (!anyState && t.from != from) continue;
        const int target = controller->FindState(t.to);
        if (target < 0 || (anyState && target == current) || !Holds(t)) continue;
        for (const AnimatorCondition& c : t.conditions)
            if (Value* v = Find(c.parameter, AnimatorParameterType::Trigger)) v->flag = false;
        Begin(target, 0.0f, t.duration);
        return;
    }
}

void Animator::Begin(int state, float normalizedTime, float fade) {
    if (fade <= 0.0f || current < 0) {
        current = state;
        currentTime = normalizedTime;
        next = -1;
        fadeLeft = 0.0f;
        return;
    }
    next = state;
    nextTime = normalizedTime;
    fadeLeft = fade;
}

}  // namespace dh
