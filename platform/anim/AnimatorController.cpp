/*
 * Lists the fields of a state machine's data for reflection, finds states by name or hash and
 * readies the data for use. Loaded checks names and ranges, reports what is wrong and then calls
 * Prepare, which computes hashes, builds curves and sorts events. Animator also calls Prepare when
 * it is given a controller, so a machine built in code gets the same treatment, and the `prepared`
 * flag turns a repeated call into nothing.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/LoadContext.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"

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

// The three hashes are left out because Prepare computes them from the name and the tag.
void AnimatorStateData::Reflect(RecordFields<AnimatorStateData>& f) {
    f.Field("name", &AnimatorStateData::name)
        .Field("tag", &AnimatorStateData::tag)
        .Field("length", &AnimatorStateData::length)
        .Field("speed", &AnimatorStateData::speed)
        .Field("speedParameter", &AnimatorStateData::speedParameter)
        .Field("loop", &AnimatorStateData::loop)
        .Field("curves", &AnimatorStateData::curves)
        .Field("events", &AnimatorStateData::events);
}

// `target` and `curve` are left out because Prepare derives them from `property` and `keys`.
void AnimatorCurveData::Reflect(RecordFields<AnimatorCurveData>& f) {
    f.Field("path", &AnimatorCurveData::path)
        .Field("property", &AnimatorCurveData::property)
        .Field("keys", &AnimatorCurveData::keys);
}

void AnimatorEventData::Reflect(RecordFields<AnimatorEventData>& f) {
    f.Field("time", &AnimatorEventData::time)
        .Field("function", &AnimatorEventData::function)
        .Field("floatParameter", &AnimatorEventData::floatParameter)
        .Field("stringParameter", &AnimatorEventData::stringParameter);
}

void AnimatorParameter::Reflect(RecordFields<AnimatorParameter>& f) {
    f.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}

// Of two states with the same name the first is found, so the second cannot be reached by name.
int AnimatorController::FindState(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (states[i].name == name) return i;
    return -1;
}

// Hashes the names afresh instead of reading shortNameHash, so it works before Prepare too. It
// matches the bare name, not the full path.
int AnimatorController::FindStateByHash(int hash) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (Animator::StringToHash(states[i].name) == hash) return i;
    return -1;
}

namespace {

// Leaves `out` as it was for an unknown name: Prepare then keeps the target the curve had, while
// Loaded uses the false result to report the name.
bool ReadProperty(const std::string& name, AnimatedProperty& out) {
    if (name == "x") out = AnimatedProperty::PositionX;
    else if (name == "y") out = AnimatedProperty::PositionY;
    else if (name == "rotation") out = AnimatedProperty::Rotation;
    else return false;
    return true;
}

}  // namespace

void AnimatorController::Prepare() {
    // States, keys or events changed after the first run keep their old hashes, curves and order.
    if (prepared) return;
    prepared = true;
    for (AnimatorStateData& s : states) {
        s.shortNameHash = Animator::StringToHash(s.name);
        // A state named Run is hashed as "Base Layer.Run".
        s.fullPathHash = Animator::StringToHash(Animator::layerName + s.name);
        s.tagHash = Animator::StringToHash(s.tag);
        for (AnimatorCurveData& c : s.curves) {
            ReadProperty(c.property, c.target);
            c.curve.ClearKeys();
            // AddKey puts the keys in order of time whatever their order in the data, and refuses
            // a second key at the same time, so the first of the two counts.
            for (const Vector2& key : c.keys) c.curve.AddKey(key.x, key.y);
        }
        // Animator fires events in list order, so they must ascend in time; the stable sort keeps
        // events of equal time in the order of the data.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimatorEventData& a, const AnimatorEventData& b) { return a.time < b.time; });
    }
}

void AnimatorController::Loaded(const LoadContext& ctx) {
    const auto hasParameter = [this](const std::string& name) {
        return std::any_of(parameters.begin(), parameters.end(),
                           [&name](const AnimatorParameter& p) { return p.name == name; });
    };
    // Makes a context that points at one part of the asset: for the speed of state Run, the object
    // path ends in "/states/Run" and the field name is "speed".
    const auto at = [&ctx](const std::string& where, const std::string& field = {}) {
        LoadContext place(ctx.File());
        place.objectPath = ctx.objectPath + "/" + where;
        place.fieldName = field;
        return place;
    };
    const auto fail = [&at](const std::string& where, const std::string& what) { at(where).Fail(what); };
    // An empty name is allowed, as the animator then falls back to the first state.
    if (!defaultState.empty() && FindState(defaultState) < 0)
        fail("defaultState", "unknown state '" + defaultState + "'");
    for (const AnimatorStateData& s : states) {
        const std::string where = "states/" + s.name;
        LoadContext speed = at(where, "speed"), length = at(where, "length");
        detail::CheckWithin(s.speed, -kMaxAnimatorSpeed, kMaxAnimatorSpeed, speed);
        // The lower limit keeps the length above zero, since the animator divides by it for clock
        // speed and event times.
        detail::CheckWithin(s.length, kMinStateLength, kMaxStateLength, length);
        if (!s.speedParameter.empty() && !hasParameter(s.speedParameter))
            fail(where, "unknown parameter '" + s.speedParameter + "'");
        // Only gives ReadProperty somewhere to write; the curve's own target is set in Prepare.
        AnimatedProperty property;
        for (const AnimatorCurveData& c : s.curves) {
            if (!ReadProperty(c.property, property))
                fail(where, "unknown property '" + c.property + "' of '" + c.path + "'");
            if (c.keys.empty()) fail(where, "a curve of '" + c.path + "' has no keys");
        }
        // Events call their methods by name, so an unknown name is reported at load instead of
        // when the event first fires.
        for (const AnimatorEventData& e : s.events)
            if (!TypeRegistry::Instance().HasMethod(e.function)) fail(where, "unknown method '" + e.function + "'");
    }
    for (const AnimatorTransition& t : transitions) {
        // An empty source is written as "any", so a transition from any state to Run is reported
        // under "transitions/any->Run".
        const std::string where = "transitions/" + (t.from.empty() ? std::string("any") : t.from) + "->" + t.to;
        if (!t.from.empty() && FindState(t.from) < 0) fail(where, "unknown state '" + t.from + "'");
        if (FindState(t.to) < 0) fail(where, "unknown state '" + t.to + "'");
        for (const AnimatorCondition& c : t.conditions)
            if (!hasParameter(c.parameter)) fail(where, "unknown parameter '" + c.parameter + "'");
    }
    // Prepare passes over unknown properties and empty key lists without a report, so the checks
    // come before it.
    Prepare();
}

}  // namespace dh
