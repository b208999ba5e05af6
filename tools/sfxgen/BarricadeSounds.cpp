#include "tools/sfxgen/BarricadeSounds.h"

#include <cmath>

#include "tools/sfxgen/Synth.h"

namespace dh::sfxgen {
namespace {

// A fist on boards: a low hollow knock, a rattle of the planks and a short creak of the nails.
Signal Knock(float hollowHz, std::uint32_t seed) {
    Signal knock = Tone(0.3f, [=](float t) { return hollowHz * (0.7f + 0.3f * std::exp(-t / 0.02f)); });
    Envelope(knock, Decay(0.002f, 0.07f));
    Signal rattle = NoiseBurst(0.25f, seed);
    BandPass(rattle, 1100, 3);
    Envelope(rattle, Decay(0.004f, 0.05f));
    Signal creak = Saw(0.22f, [](float t) { return 160.0f + 90.0f * t; });
    BandPass(creak, 900, 4);
    Envelope(creak, [](float t) { return 0.3f * std::sin(14.0f * t) * std::sin(14.0f * t); });
    Signal s;
    Mix(s, knock, 0, 1.0f);
    Mix(s, rattle, 0.01f, 0.6f);
    Mix(s, creak, 0.06f, 0.5f);
    Drive(s, 1.8f);
    return s;
}

// The wall giving way: wood tearing, boards clattering down one after another, a heavy thump.
Signal Collapse() {
    Signal tear = NoiseBurst(0.5f, 301);
    BandPass(tear, 2200, 1.2f);
    Envelope(tear, Decay(0.01f, 0.18f));
    Signal thump = Tone(0.8f, [](float t) { return 55.0f + 40.0f * std::exp(-t / 0.05f); });
    Envelope(thump, Decay(0.003f, 0.25f));
    Signal s;
    Mix(s, tear, 0, 1.0f);
    Mix(s, thump, 0.25f, 1.0f);
    Noise jitter(302);
    for (int board = 0; board < 7; ++board) {
        const float at = 0.15f + 0.11f * static_cast<float>(board) + 0.03f * jitter.Next();
        Mix(s, Knock(120.0f + 30.0f * static_cast<float>(board % 3), 310 + static_cast<std::uint32_t>(board)), at,
            0.6f);
    }
    Drive(s, 2.2f);
    return s;
}

}  // namespace

std::vector<Sound> MakeBarricadeSounds() {
    return {{"sfx_barricade_hit", Knock(95.0f, 201)}, {"sfx_barricade_break", Collapse()}};
}

}  // namespace dh::sfxgen
