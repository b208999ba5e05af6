#include "tools/sfxgen/MusicTracks.h"

#include <algorithm>
#include <cmath>

namespace dh::sfxgen {
namespace {

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// A held chord of detuned saws behind a low pass, swelling in and out.
Signal Pad(float seconds, const std::vector<int>& notes, float cutoff) {
    Signal pad;
    for (const int note : notes)
        for (const float detune : {-0.004f, 0.004f}) {
            const float hz = NoteHz(note) * (1.0f + detune);
            Mix(pad, Saw(seconds, [hz](float) { return hz; }), 0, 0.18f);
        }
    LowPass(pad, cutoff);
    Envelope(pad, [seconds](float t) {
        const float in = std::min(1.0f, t / (seconds * 0.35f));
        const float out = std::min(1.0f, (seconds - t) / (seconds * 0.3f));
        return in * out;
    });
    return pad;
}

// A struck, bell-like note for the melody.
Signal Bell(int note, float length) {
    const float hz = NoteHz(note);
    return Ping(length, {hz, hz * 2.01f, hz * 3.02f, hz * 4.2f}, length * 0.3f);
}

Signal MenuTheme() {
    constexpr float bar = 6.0f;
    // A minor: Am, F, Dm, E, each one long bar over a drone on A.
    const std::vector<std::vector<int>> chords = {
        {-24, -12, -9, -5}, {-28, -16, -12, -9}, {-31, -19, -16, -12}, {-29, -17, -13, -10}};
    Signal theme;
    Signal drone = Saw(bar * 4.0f, [](float t) { return 55.0f * (1.0f + 0.003f * std::sin(t * 0.7f)); });
    LowPass(drone, 220);
    Envelope(drone, [](float t) { return 0.7f + 0.3f * std::sin(t * 0.5f); });
    Mix(theme, drone, 0, 0.35f);
    for (size_t c = 0; c < chords.size(); ++c)
        Mix(theme, Pad(bar + 1.5f, chords[c], 900), static_cast<float>(c) * bar - (c ? 0.75f : 0.0f), 0.8f);
    // A few cold notes falling through it.
    const int melody[] = {7, 3, 0, -2, 3, 0, -5, -2, -4, 0, -1, -5};
    for (int i = 0; i < 12; ++i) Mix(theme, Bell(melody[i], 2.6f), 0.8f + 2.0f * static_cast<float>(i), 0.22f);
    Signal wind = NoiseBurst(bar * 4.0f, 801);
    BandPass(wind, 500, 0.7f);
    Envelope(wind, [](float t) { return 0.25f + 0.25f * std::sin(t * 0.9f); });
    Mix(theme, wind, 0, 0.12f);
    theme.resize(static_cast<size_t>(bar * 4.0f * 44100.0f));
    // The loop closes on silence at both ends, so it wraps without a click.
    const float length = bar * 4.0f;
    Envelope(theme, [length](float t) { return std::min({1.0f, t / 0.05f, (length - t) / 1.5f}); });
    return theme;
}

Signal KickDrum() {
    Signal k = Tone(0.35f, [](float t) { return 48.0f + 110.0f * std::exp(-t / 0.025f); });
    Envelope(k, Decay(0.001f, 0.09f));
    Drive(k, 2.0f);
    return k;
}

Signal HiHat(std::uint32_t seed) {
    Signal h = NoiseBurst(0.06f, seed);
    HighPass(h, 7000);
    Envelope(h, Decay(0.0005f, 0.012f));
    return h;
}

Signal Snare(std::uint32_t seed) {
    Signal body = Tone(0.2f, [](float t) { return 190.0f - 60.0f * t; });
    Envelope(body, Decay(0.001f, 0.04f));
    Signal rattle = NoiseBurst(0.25f, seed);
    BandPass(rattle, 2500, 0.8f);
    Envelope(rattle, Decay(0.001f, 0.06f));
    Signal s;
    Mix(s, body, 0, 0.8f);
    Mix(s, rattle, 0, 0.9f);
    return s;
}

Signal FightLoop() {
    constexpr float beat = 60.0f / 112.0f;
    constexpr int beats = 32;
    Signal loop;
    // Drums: kick on the beat with a push before the fourth, snare on two and four.
    for (int b = 0; b < beats; ++b) {
        const float at = beat * static_cast<float>(b);
        Mix(loop, KickDrum(), at, b % 4 == 0 || b % 4 == 2 ? 1.0f : 0.55f);
        if (b % 4 == 2) Mix(loop, KickDrum(), at + beat * 0.75f, 0.5f);
        if (b % 2 == 1) Mix(loop, Snare(900 + static_cast<std::uint32_t>(b)), at, 0.6f);
        Mix(loop, HiHat(950 + static_cast<std::uint32_t>(b)), at + beat * 0.5f, 0.35f);
    }
    // A distorted bass in eighths: A, A, C, G over two bars each.
    const int roots[] = {-36, -36, -33, -38};
    for (int e = 0; e < beats * 2; ++e) {
        const float hz = NoteHz(roots[(e / 16) % 4] + (e % 8 == 7 ? 12 : 0));
        Signal note = Saw(beat * 0.45f, [hz](float) { return hz; });
        LowPass(note, 700);
        Envelope(note, Decay(0.003f, 0.12f));
        Mix(loop, note, beat * 0.5f * static_cast<float>(e), 0.5f);
    }
    // A low brass stab every two bars.
    for (int s = 0; s < 4; ++s) {
        Signal stab = Pad(beat * 1.5f, {roots[s] + 12, roots[s] + 19, roots[s] + 24}, 1400);
        Mix(loop, stab, beat * 8.0f * static_cast<float>(s), 0.7f);
    }
    Drive(loop, 1.4f);
    loop.resize(static_cast<size_t>(beat * beats * 44100.0f));
    return loop;
}

}  // namespace

std::vector<Sound> MakeMusic() {
    std::vector<Sound> music;
    music.push_back({"music_menu", MenuTheme()});
    music.push_back({"music_fight", FightLoop()});
    return music;
}

}  // namespace dh::sfxgen
