/*
 * Builds the whole bank as one list of named signals. Short recipes here shape noise, tones and
 * pings layer by layer, filter first, then envelope, then Mix, and further lists come from the
 * other makers. Each entry must have been normalised once before it is returned: the weapon list
 * arrives already levelled, the rest pass through Finished. Noise seeds are fixed, so a recipe
 * repeats its samples from run to run.
 */
#include "tools/sfxgen/SoundBank.h"

#include <cmath>

#include "tools/sfxgen/BarricadeSounds.h"
#include "tools/sfxgen/MineSounds.h"
#include "tools/sfxgen/MusicTracks.h"
#include "tools/sfxgen/Voice.h"
#include "tools/sfxgen/WeaponSounds.h"
#include "tools/sfxgen/ZombieSounds.h"

namespace dh::sfxgen {
namespace {

// A gunshot: a crack of bright noise, a body of low noise and a falling thump.
Signal Shot(float length, float body, float thumpHz, std::uint32_t seed) {
    Signal crack = NoiseBurst(0.05f, seed);
    HighPass(crack, 2500);
    Envelope(crack, Decay(0.0005f, 0.008f));
    // A different seed keeps the boom from repeating the crack's samples; a caller's seed
    // therefore uses up two values, such as 11 and 12.
    Signal boom = NoiseBurst(length, seed + 1);
    LowPass(boom, body);
    // With a fifth of the length as time constant, the boom is below 1% at its end and stops
    // without a click: 0.35 s gives 0.07 s.
    Envelope(boom, Decay(0.002f, length / 5.0f));
    // For the pistol's 150 Hz the pitch drops towards 60 Hz.
    Signal thump = Tone(length * 0.5f, [=](float t) { return thumpHz * (0.4f + 0.6f * std::exp(-t / 0.03f)); });
    Envelope(thump, Decay(0.001f, 0.05f));
    Signal s;
    Mix(s, boom, 0, 1.0f);
    Mix(s, crack, 0, 0.8f);
    Mix(s, thump, 0, 0.9f);
    // Driving comes after the mix, so the summed layers, which may exceed 1, are squashed
    // together.
    Drive(s, 2.5f);
    return s;
}

Signal Click(std::uint32_t seed, float pitch) {
    Signal tick = NoiseBurst(0.01f, seed);
    HighPass(tick, 3000);
    Envelope(tick, Decay(0.0002f, 0.002f));
    // The partials are not whole multiples of the pitch, which makes the ring sound like metal and
    // not like a note.
    Signal s = Ping(0.06f, {pitch, pitch * 1.47f, pitch * 2.31f}, 0.012f);
    Mix(s, tick, 0, 1.2f);
    return s;
}

Signal Reload() {
    Signal s;
    Mix(s, Click(31, 2400), 0, 0.8f);
    Mix(s, Click(32, 1900), 0.14f, 1.0f);
    // Adds only zeros: the second click ends at 0.2 s, and this stretches the sound to 0.3 s.
    Mix(s, Silence(0.3f));
    return s;
}

// A brass case bouncing on boards: inharmonic rings, each bounce softer and sooner.
Signal ShellDrop() {
    Signal s;
    // The gaps shrink from 0.13 s to 0.04 s while each ring lasts 0.25 s, so rings overlap and add
    // up. Gains run 1, 0.6, 0.36 and so on.
    const float times[] = {0.0f, 0.13f, 0.22f, 0.28f, 0.32f};
    for (int b = 0; b < 5; ++b)
        Mix(s, Ping(0.25f, {4150.0f - 90.0f * static_cast<float>(b), 6230, 8920}, 0.05f), times[b],
            std::pow(0.6f, static_cast<float>(b)));
    return s;
}

Signal FleshImpact() {
    Signal thud = Tone(0.2f, [](float t) { return 95.0f * (0.6f + 0.4f * std::exp(-t / 0.02f)); });
    Envelope(thud, Decay(0.001f, 0.04f));
    Signal wet = NoiseBurst(0.18f, 51);
    LowPass(wet, 1400);
    Envelope(wet, Decay(0.002f, 0.035f));
    Signal s;
    Mix(s, thud, 0, 1.0f);
    Mix(s, wet, 0, 0.9f);
    return s;
}

Signal Splat() {
    Signal s = NoiseBurst(0.45f, 61);
    LowPass(s, 1800);
    Envelope(s, Decay(0.003f, 0.08f));
    // Wet crackles scattered through the tail.
    Noise when(62);
    // The jitter of 0.01 s is under half the 0.04 s step, so the drops keep their order. The last
    // ends by about 0.39 s, inside the 0.45 s splash.
    for (int c = 0; c < 9; ++c) {
        Signal drop = NoiseBurst(0.03f, 63 + static_cast<std::uint32_t>(c));
        BandPass(drop, 700.0f + 300.0f * static_cast<float>(c % 4), 3);
        Envelope(drop, Decay(0.001f, 0.006f));
        Mix(s, drop, 0.03f + 0.04f * static_cast<float>(c) + 0.01f * when.Next(),
            0.7f * std::pow(0.85f, static_cast<float>(c)));
    }
    return s;
}

Signal Kick() {
    Signal thump = Tone(0.28f, [](float t) { return 62.0f * (0.55f + 0.45f * std::exp(-t / 0.03f)); });
    Envelope(thump, Decay(0.002f, 0.07f));
    Signal cloth = NoiseBurst(0.12f, 71);
    BandPass(cloth, 500, 1.0f);
    Envelope(cloth, Decay(0.004f, 0.025f));
    Signal s;
    Mix(s, thump, 0, 1.0f);
    Mix(s, cloth, 0, 0.5f);
    Drive(s, 1.5f);
    return s;
}

Signal UiClick() {
    // The pitch falls in a straight line from 1800 Hz to 1560 Hz; at this slope it would reach
    // zero at 0.3 s.
    Signal s = Tone(0.04f, [](float t) { return 1800.0f - 6000.0f * t; });
    Envelope(s, Decay(0.001f, 0.008f));
    return s;
}

Sound Finished(std::string name, Signal s) {
    // Scaling each sound to the same peak makes the recipes' gains relative: they balance layers,
    // not one sound against another.
    Normalise(s);
    return {std::move(name), std::move(s)};
}

}  // namespace

std::vector<Sound> MakeSounds() {
    std::vector<Sound> sounds;
    sounds.push_back(Finished("sfx_pistol", Shot(0.35f, 2200, 150, 11)));
    sounds.push_back(Finished("sfx_shotgun", Shot(0.75f, 1300, 95, 21)));
    sounds.push_back(Finished("sfx_reload", Reload()));
    sounds.push_back(Finished("sfx_shell_drop", ShellDrop()));
    sounds.push_back(Finished("sfx_zombie_groan_1", Groan(1.3f, 92, -0.25f, 0.0f, 520, 880, 41)));
    sounds.push_back(Finished("sfx_zombie_groan_2", Groan(1.6f, 68, 0.15f, 0.45f, 380, 700, 42)));
    sounds.push_back(Finished("sfx_flesh_impact", FleshImpact()));
    sounds.push_back(Finished("sfx_splat", Splat()));
    sounds.push_back(Finished("sfx_kick", Kick()));
    sounds.push_back(Finished("sfx_ui_click", UiClick()));
    // Moved in as they are, because Done has already normalised them.
    for (Sound& sound : MakeWeaponSounds()) sounds.push_back(std::move(sound));
    for (Sound& sound : MakeZombieSounds()) sounds.push_back(Finished(std::move(sound.name), std::move(sound.samples)));
    for (Sound& sound : MakeBarricadeSounds())
        sounds.push_back(Finished(std::move(sound.name), std::move(sound.samples)));
    for (Sound& sound : MakeMineSounds()) sounds.push_back(Finished(std::move(sound.name), std::move(sound.samples)));
    for (Sound& sound : MakeMusic()) sounds.push_back(Finished(std::move(sound.name), std::move(sound.samples)));
    return sounds;
}

}  // namespace dh::sfxgen
