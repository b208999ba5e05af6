#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorClipData.h"
#include "platform/core/DataAsset.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// The pace a state or an animator may be given: a hundred times the authored one is more
// than any motion needs, and beyond it one frame runs the clock over many passes.
inline constexpr float kMaxAnimatorSpeed = 100.0f;
// Shortest and longest motion of a state, in seconds.
inline constexpr float kMinStateLength = 0.001f;
inline constexpr float kMaxStateLength = 3600.0f;

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;  // also the default of Int parameters
    bool defaultBool = false;

    static void Reflect(RecordFields<AnimatorParameter>& f);
};

// A state of the machine: its motion lasts `length` seconds at speed 1, optionally
// scaled by a float parameter; its curves pose the nodes under the animator and its
// events call methods by name as its clock passes them.
struct AnimatorStateData {
    std::string name;
    std::string tag;
    float length = 1.0f;
    float speed = 1.0f;
    std::string speedParameter;  // empty: speed alone
    bool loop = true;
    std::vector<AnimatorCurveData> curves;
    std::vector<AnimatorEventData> events;

    // Computed when the controller is loaded.
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;

    static void Reflect(RecordFields<AnimatorStateData>& f);
};

enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    static void Reflect(RecordFields<AnimatorCondition>& f);
};

// A move from `from` (empty: from any state) to `to` when every condition holds and,
// with hasExitTime, the source state has reached exitTime (normalized).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;  // seconds of cross-fade

    static void Reflect(RecordFields<AnimatorTransition>& f);
};

// A state machine shared by every animator that runs it (assets/data/NAME.json).
class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    // Index of the state so named, or -1.
    int FindState(std::string_view name) const;
    int FindStateByHash(int hash) const;

    // Checks every name the machine uses (states, parameters, properties, event methods)
    // and prepares hashes and curves.
    void Loaded(const LoadContext& ctx) override;
    // Hashes and curves alone, for a machine built in code; runs once.
    void Prepare();
    bool IsPrepared() const { return prepared; }

    static void Reflect(TypeBuilder<AnimatorController>& t);

private:
    bool prepared = false;
};

}  // namespace dh
