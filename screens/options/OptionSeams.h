#pragma once

namespace dh {

class DataAsset;

// What the options reach in parts that fill these when they register; an empty seam
// means that part is not in the game and its option is only stored.

// The zombie ragdoll pool and the test-dummy pool.
class IRagdollPools {
public:
    virtual ~IRagdollPools() = default;
    virtual void SetMaxRagdolls(int zombies, int dummies) = 0;
};

// The pooled blood drops and meat chunks, and the hit effects of a weapon hit-effect list.
class IBloodLimits {
public:
    virtual ~IBloodLimits() = default;
    virtual void SetLimits(int bloodDrops, int meat) = 0;
    // The limit of the first material of `effectsHits`.
    virtual void SetHitEffectLimit(DataAsset& effectsHits, int limit) = 0;
};

// Whether weapons eject shells.
class IShellsOption {
public:
    virtual ~IShellsOption() = default;
    virtual void SetShells(bool on) = 0;
};

struct OptionSeams {
    static IRagdollPools* ragdolls;
    static IBloodLimits* blood;
    static IShellsOption* shells;
};

}  // namespace dh
