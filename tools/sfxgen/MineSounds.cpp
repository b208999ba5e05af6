/*
 * Builds the two mine sounds by layering synthesised parts: each part is filtered and shaped
 * alone, then mixed at its own start time and gain. The noise seeds are constants, so the samples
 * come out the same on every run.
 */
#include "tools/sfxgen/MineSounds.h"

#include <cmath>

namespace dh::sfxgen {
namespace {

Signal ArmClick() {
    Signal snap = NoiseBurst(0.02f, 401);
    HighPass(snap, 2200);
    Envelope(snap, Decay(0.0003f, 0.004f));
    Signal spring = Ping(0.08f, {1450, 2310, 3870}, 0.015f);
    Signal s;
    Mix(s, snap, 0, 1.0f);
    Mix(s, spring, 0.003f, 0.5f);
    // Two thin beeps: it is live.
    for (int b = 0; b < 2; ++b) {
        Signal beep = Tone(0.06f, [](float) { return 2650.0f; });
        Envelope(beep, [](float t) { return std::min(1.0f, t / 0.004f) * std::exp(-t / 0.03f); });
        // The beeps start at 0.12 s and 0.23 s and last 0.06 s, leaving a 0.05 s gap between them.
        Mix(s, beep, 0.12f + 0.11f * static_cast<float>(b), 0.35f);
    }
    return s;
}

Signal BoundingPop() {
    Signal thump = Tone(0.25f, [](float t) { return 120.0f * (0.5f + 0.5f * std::exp(-t / 0.025f)); });
    Envelope(thump, Decay(0.001f, 0.05f));
    Signal puff = NoiseBurst(0.2f, 402);
    BandPass(puff, 700, 0.7f);
    Envelope(puff, Decay(0.001f, 0.03f));
    Signal whoosh = NoiseBurst(0.3f, 403);
    HighPass(whoosh, 1800);
    // This gain peaks at t = 0.08 with about 0.37, so the whoosh swells after the thump.
    Envelope(whoosh, [](float t) { return std::min(1.0f, t / 0.08f) * std::exp(-t / 0.08f); });
    Signal s;
    Mix(s, thump, 0, 1.0f);
    Mix(s, puff, 0, 0.8f);
    Mix(s, whoosh, 0.02f, 0.25f);
    Drive(s, 2.0f);
    return s;
}

}  // namespace

std::vector<Sound> MakeMineSounds() { return {{"sfx_mine_arm", ArmClick()}, {"sfx_mine_pop", BoundingPop()}}; }

}  // namespace dh::sfxgen
