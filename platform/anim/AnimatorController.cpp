#include "platform/anim/AnimatorController.h"

#include "platform/anim/Animator.h"
#include "platform/core/TypeBuilder.h"

namespace dh {

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& t) {
    t.Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions)
        .Field("defaultState", &AnimatorController::defaultState);
}

void AnimatorTransition::Reflect(RecordFields<AnimatorTransition>& f) {
    f.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration);
}

void AnimatorCondition::Reflect(RecordFields<AnimatorCondition>& f) {
    f.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateData::Reflect(RecordFields<AnimatorStateData>& f) {
    f.Field("name", &AnimatorStateData::name)
        .Field("tag", &AnimatorStateData::tag)
        .Field("length", &AnimatorStateData::length)
        .Field("speed", &AnimatorStateData::speed)
        .Field("speedParameter", &AnimatorStateData::speedParameter)
        .Field("loop", &AnimatorStateData::loop);
}

void AnimatorParameter::Reflect(RecordFields<AnimatorParameter>& f) {
    f.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}

int AnimatorController::FindState(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (states[i].name == name) return i;
    return -1;
}

int AnimatorController::FindStateByHash(int hash) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (Animator::StringToHash(states[i].name) == hash) return i;
    return -1;
}

}  // namespace dh
