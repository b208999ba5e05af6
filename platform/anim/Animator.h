#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// Runs an AnimatorController: the current state's clock, parameters, transitions and
// cross-fades. It advances every frame by the game's frame time × speed, or only through
// Update(dt) when manualUpdate is set; each advance poses the nodes its states' curves
// name (blending into the next state during a cross-fade) and calls the events the
// clocks passed. One layer: the layer arguments are accepted for the callers' sake.
class Animator : public Behaviour {
public:
    Ref<AnimatorController> controller;
    float speed = 1.0f;
    bool manualUpdate = false;

    // Full path hashes are of this prefix and the state's name.
    static constexpr const char* layerName = "Base Layer.";
    static int StringToHash(const std::string& name);

    // Swaps the machine; parameters go back to their defaults and the default state starts.
    void SetController(AnimatorController* newController);

    // Jumps to `state` (name) at `normalizedTime`; an unknown state is reported and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float duration, int layer = 0);

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // Advances the machine by `dt` seconds (× speed).
    void Update(float dt);

    static void Reflect(TypeBuilder<Animator>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0.0f;
        bool flag = false;
    };

    Value* Find(const std::string& name, AnimatorParameterType type);
    const Value* Find(const std::string& name, AnimatorParameterType type) const;
    void ResetParameters();
    float StateSpeed(int state) const;
    AnimatorStateInfo Info(int state, float time) const;
    bool Holds(const AnimatorTransition& t) const;
    void Begin(int state, float normalizedTime, float fade);
    void TakeTransitions();
    void Bind();
    // Local seconds of `state` at normalized time `time`.
    float LocalSeconds(int state, float time) const;
    // Calls the events of `state` between the normalized times; false when one of them
    // changed the machine, which ends this advance.
    bool FireEvents(int state, float from, float to);
    void ApplyPose();
    void ApplyCurves(int state, float time, float weight);

    std::map<std::string, Value, std::less<>> values;
    int current = -1;
    float currentTime = 0.0f;  // normalized
    int next = -1;
    float nextTime = 0.0f;
    float fadeLeft = 0.0f;
    float fadeTotal = 0.0f;
    int generation = 0;  // grows whenever the machine jumps, so events stop firing
    // The node of every curve, state by state: curves of state i start at firstBound[i].
    std::vector<Ref<Transform>> bound;
    std::vector<int> firstBound;
};

}  // namespace dh
