/*
 * Tests of cloning, lifecycle and scene data need a behaviour whose inner events can be read from
 * outside, and this one turns each hook and method call into a line of text, "label.Event". It
 * also offers fields of several kinds, registered by name, so that scene data and copies have
 * something to fill. RegisterProbe has to run before scene data can name the type.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"

namespace dh::test {

// A behaviour that writes every hook it hears into a shared journal.
class Probe : public Behaviour {
public:
    // Shared by all probes, so it shows the order between objects too. It outlives a test, which
    // is why RegisterProbe clears it.
    static std::vector<std::string> journal;

    std::string label = "probe";
    // Raised by Poke and Add, so a test can tell which probe a call reached.
    int count = 0;
    float speed = 0;
    std::vector<std::string> words;
    Ref<GameObject> buddy;
    Ref<Probe> otherProbe;
    Callback onPoke;

    void Poke() {
        journal.push_back(label + ".Poke");
        ++count;
    }
    void Add(int n) {
        journal.push_back(label + ".Add" + std::to_string(n));
        count += n;
    }
    void Say(std::string text) { journal.push_back(label + ".Say " + text); }

    // These names are what scene data and calls by name use: a key that is not listed is reported
    // as an unknown field. Callbacks put the type in front, as in "Probe.Add".
    static void Reflect(TypeBuilder<Probe>& t) {
        t.Field("label", &Probe::label)
            .Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("words", &Probe::words)
            .Field("buddy", &Probe::buddy)
            .Field("otherProbe", &Probe::otherProbe)
            .Field("onPoke", &Probe::onPoke)
            .Method("Poke", &Probe::Poke)
            .Method("Add", &Probe::Add)
            .Method("Say", &Probe::Say);
    }

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// Inline, so test sources that include this header share one journal instead of clashing at link
// time.
inline std::vector<std::string> Probe::journal;

inline void RegisterProbe() {
    TypeRegistry::Instance().Register<Probe, Behaviour>("Probe");
    Probe::journal.clear();
}

}  // namespace dh::test
