/*
 * Synthesises gunfire, reload steps, blasts and impacts. Report, Clack and Slide are the shared
 * parts: Slide ends in a Clack, most of the reload steps chain the two at fixed offsets, and the
 * rocket starts from a Report. The other recipes layer their own noise and tones. Each result
 * passes through Done exactly once, and MakeSounds relies on that, adding this list without
 * levelling it again.
 */
#include "tools/sfxgen/WeaponSounds.h"

#include <cmath>

namespace dh::sfxgen {
namespace {

float F(int v) { return static_cast<float>(v); }

// A report in a room: a supersonic snap, the powder's boom, and the room answering.
Signal Report(float boomSeconds, float boomCutoff, float snapCutoff, float thumpHz, float room, std::uint32_t seed) {
    Signal snap = NoiseBurst(0.03f, seed);
    HighPass(snap, snapCutoff);
    Envelope(snap, Decay(0.0003f, 0.005f));
    // The seed offsets 7 and 13 give boom and tail their own noise. The gun calls below are ten
    // apart, so their seeds never coincide: 1001 uses 1001, 1008 and 1014.
    Signal boom = NoiseBurst(boomSeconds, seed + 7);
    LowPass(boom, boomCutoff);
    Envelope(boom, Decay(0.001f, boomSeconds / 6.0f));
    Signal thump = Tone(0.25f, [=](float t) { return thumpHz * (0.35f + 0.65f * std::exp(-t / 0.025f)); });
    Envelope(thump, Decay(0.001f, 0.045f));
    Signal s;
    Mix(s, boom);
    Mix(s, snap, 0, 0.9f);
    Mix(s, thump, 0, 1.0f);
    // Driven before the room is added, so the distortion stays in the direct shot and the echo and
    // tail are laid over it unsquashed.
    Drive(s, 3.0f);
    // Two early reflections and a dark tail.
    Signal tail = NoiseBurst(room, seed + 13);
    LowPass(tail, 700);
    Envelope(tail, Decay(0.02f, room / 4.0f));
    // Mix needs a separate source, and the copy is taken before the tail goes in, so only the
    // direct shot is echoed, 21 ms later.
    const Signal dry = s;
    Mix(s, dry, 0.021f, 0.3f);
    Mix(s, tail, 0.01f, 0.35f);
    return s;
}

// Metal on metal: a short tick and a few inharmonic rings.
Signal Clack(float pitch, float length, std::uint32_t seed) {
    Signal tick = NoiseBurst(0.012f, seed);
    BandPass(tick, pitch * 1.5f, 2.0f);
    Envelope(tick, Decay(0.0002f, 0.003f));
    // A quarter of the length as time constant leaves the lowest ring near 2% at the end, so even
    // short clacks do not cut off.
    Signal ring = Ping(length, {pitch, pitch * 1.52f, pitch * 2.41f, pitch * 3.1f}, length / 4.0f);
    Signal s;
    Mix(s, ring, 0, 0.6f);
    Mix(s, tick, 0, 1.0f);
    return s;
}

// Something sliding along a rail: filtered noise that rises and ends in a clack.
Signal Slide(float seconds, float centre, std::uint32_t seed) {
    Signal scrape = NoiseBurst(seconds, seed);
    BandPass(scrape, centre, 1.5f);
    // Half a sine: silent at both ends, loudest midway. The clamp holds t / seconds at 1, so the
    // gain cannot turn negative.
    Envelope(scrape, [=](float t) { return std::sin(3.14159f * std::min(1.0f, t / seconds)) * 0.6f; });
    Signal s;
    Mix(s, scrape);
    // The clack begins at 90% of the travel and outlasts the scrape, so a 0.12 s slide really
    // takes 0.188 s. Callers placing a next step must count that. It also uses up seed + 1.
    Mix(s, Clack(centre * 1.3f, 0.08f, seed + 1), seconds * 0.9f, 1.0f);
    return s;
}

Signal MagazineOut() {
    Signal s;
    Mix(s, Clack(1700, 0.06f, 101));
    // The slide's own clack lands at about 0.14 s, after the catch at 0.
    Mix(s, Slide(0.12f, 900, 102), 0.03f, 0.6f);
    return s;
}

Signal MagazineIn() {
    Signal s = Slide(0.1f, 1100, 111);
    // The slide already clacks at 0.09 s; this lower, louder one follows 20 ms later as a double
    // knock.
    Mix(s, Clack(1300, 0.1f, 112), 0.11f, 1.2f);
    return s;
}

Signal BoltPull() {
    Signal s = Clack(2100, 0.05f, 121);
    Mix(s, Slide(0.09f, 1500, 122), 0.04f, 0.8f);
    // Lands after the slide's closing clack at about 0.12 s, so pulling back and snapping shut are
    // heard apart.
    Mix(s, Clack(2600, 0.07f, 123), 0.16f, 1.1f);
    return s;
}

Signal Pump() {
    Signal back = Slide(0.1f, 700, 131);
    Signal s;
    Mix(s, back);
    // The backward stroke, clack included, ends at 0.17 s, just as this one starts. Its seed is
    // 133 because the first slide takes 131 and 132.
    Mix(s, Slide(0.08f, 850, 133), 0.17f, 1.1f);
    return s;
}

Signal ShellIn() {
    Signal s = Slide(0.06f, 1200, 141);
    Signal thumb = Tone(0.06f, [](float t) { return 180.0f - 600.0f * t; });
    Envelope(thumb, Decay(0.001f, 0.015f));
    // The thumb's thud starts 4 ms before the slide's clack, so the two are heard as one push.
    Mix(s, thumb, 0.05f, 0.5f);
    return s;
}

Signal StringRelease() {
    Signal twang = Tone(0.35f, [](float t) { return 110.0f + 40.0f * std::exp(-t / 0.02f); });
    Envelope(twang, Decay(0.001f, 0.09f));
    Signal snap = NoiseBurst(0.05f, 151);
    BandPass(snap, 1800, 1.0f);
    Envelope(snap, Decay(0.0005f, 0.01f));
    Signal whoosh = NoiseBurst(0.25f, 152);
    BandPass(whoosh, 900, 0.8f);
    // A bell curve around 0.08 s, so the air rushes past after the string has snapped; 0.4 is its
    // highest gain.
    Envelope(whoosh, [](float t) { return std::exp(-std::pow((t - 0.08f) / 0.06f, 2.0f)) * 0.4f; });
    Signal s;
    Mix(s, twang);
    Mix(s, snap, 0, 0.9f);
    Mix(s, whoosh, 0, 1.0f);
    Drive(s, 1.5f);
    return s;
}

Signal Crank() {
    Signal s;
    // Five clicks 70 ms apart climb from 900 Hz to 1140 Hz, and the catch at 0.4 s comes after a
    // longer gap.
    for (int c = 0; c < 5; ++c)
        Mix(s, Clack(900.0f + 60.0f * F(c), 0.05f, 160 + static_cast<std::uint32_t>(c)), 0.07f * F(c), 0.7f);
    Mix(s, Clack(1500, 0.1f, 169), 0.4f, 1.2f);
    return s;
}

Signal RocketLaunch() {
    Signal pop = Report(0.3f, 900, 1800, 70, 0.4f, 171);
    Signal hiss = NoiseBurst(0.9f, 172);
    BandPass(hiss, 2200, 0.7f);
    Envelope(hiss, [](float t) { return std::min(1.0f, t / 0.05f) * std::exp(-t / 0.35f) * 0.7f; });
    Signal s;
    Mix(s, pop);
    // The hiss starts 20 ms into the pop and lasts 0.9 s, so it sets the length, 0.92 s.
    Mix(s, hiss, 0.02f, 1.0f);
    return s;
}

Signal Explosion() {
    Signal rumble = NoiseBurst(1.8f, 181);
    LowPass(rumble, 260);
    Envelope(rumble, Decay(0.004f, 0.45f));
    Signal blast = NoiseBurst(0.5f, 182);
    LowPass(blast, 2400);
    Envelope(blast, Decay(0.001f, 0.07f));
    Signal drop = Tone(0.7f, [](float t) { return 55.0f * (0.4f + 0.6f * std::exp(-t / 0.08f)); });
    Envelope(drop, Decay(0.002f, 0.2f));
    Signal debris;
    Noise when(183);
    // Debris starts no earlier than 0.22 s, once the blast has mostly faded, and ends by about
    // 1.32 s, within the rumble. Gains shrink by 15% a piece, from 0.25 to about 0.04.
    for (int d = 0; d < 12; ++d)
        Mix(debris, Clack(600.0f + 300.0f * std::fabs(when.Next()), 0.05f, 184 + static_cast<std::uint32_t>(d)),
            0.25f + 0.09f * F(d) + 0.03f * when.Next(), 0.25f * std::pow(0.85f, F(d)));
    Signal s;
    Mix(s, rumble, 0, 1.0f);
    Mix(s, blast, 0, 0.9f);
    Mix(s, drop, 0, 1.0f);
    Mix(s, debris, 0, 1.0f);
    // Strong drive flattens the loud start and lifts quiet samples up to about 3.5 times, which
    // brings the debris forward.
    Drive(s, 3.5f);
    return s;
}

Signal FlameBurst() {
    Signal roar = NoiseBurst(0.3f, 191);
    LowPass(roar, 900);
    Envelope(roar, [](float t) { return std::min(1.0f, t / 0.02f) * std::exp(-t / 0.12f); });
    Signal hiss = NoiseBurst(0.25f, 192);
    BandPass(hiss, 3000, 0.8f);
    Envelope(hiss, Decay(0.005f, 0.06f));
    Signal s;
    Mix(s, roar);
    Mix(s, hiss, 0, 0.35f);
    Drive(s, 2.0f);
    return s;
}

Signal Ignite() {
    Signal s = Clack(2800, 0.04f, 201);
    Signal whump = NoiseBurst(0.4f, 202);
    LowPass(whump, 500);
    Envelope(whump, [](float t) { return std::min(1.0f, t / 0.05f) * std::exp(-t / 0.15f); });
    // The whump needs 0.05 s to swell, so its peak comes at 0.08 s, after the clack.
    Mix(s, whump, 0.03f, 1.0f);
    return s;
}

Signal Swing() {
    Signal air = NoiseBurst(0.32f, 211);
    BandPass(air, 700, 1.2f);
    // A bell curve centred on 0.14 s; it is under 2% at both ends, so the lone noise layer starts
    // and stops softly.
    Envelope(air, [](float t) { return std::exp(-std::pow((t - 0.14f) / 0.07f, 2.0f)); });
    return air;
}

Signal Chop() {
    Signal thud = Tone(0.2f, [](float t) { return 120.0f * (0.5f + 0.5f * std::exp(-t / 0.015f)); });
    Envelope(thud, Decay(0.001f, 0.05f));
    Signal crunch = NoiseBurst(0.15f, 221);
    BandPass(crunch, 1300, 1.0f);
    Envelope(crunch, Decay(0.001f, 0.03f));
    Signal s;
    Mix(s, thud);
    Mix(s, crunch, 0, 1.0f);
    Drive(s, 2.0f);
    return s;
}

Signal ArrowThunk() {
    Signal s = Tone(0.15f, [](float t) { return 200.0f * (0.6f + 0.4f * std::exp(-t / 0.01f)); });
    Envelope(s, Decay(0.0005f, 0.03f));
    Signal wood = NoiseBurst(0.08f, 231);
    BandPass(wood, 2000, 3.0f);
    Envelope(wood, Decay(0.0005f, 0.01f));
    // The wood layer is shorter than the tone it is added to, so the sound stays 0.15 s long.
    Mix(s, wood, 0, 0.7f);
    return s;
}

Sound Done(std::string name, Signal s) {
    // Levels after all mixing and driving, since either would change the peak again.
    Normalise(s);
    return {std::move(name), std::move(s)};
}

}  // namespace

std::vector<Sound> MakeWeaponSounds() {
    std::vector<Sound> sounds;
    // Arguments run boom length, boom cutoff, snap cutoff, thump pitch, room length, seed. This
    // shot is the shortest and brightest of the four Report entries, and the pump's is the longest
    // and darkest.
    sounds.push_back(Done("sfx_shot_pm", Report(0.3f, 2600, 3000, 170, 0.35f, 1001)));
    sounds.push_back(Done("sfx_shot_deagle", Report(0.5f, 1700, 2500, 110, 0.6f, 1011)));
    sounds.push_back(Done("sfx_shot_ak12", Report(0.4f, 2000, 2800, 120, 0.45f, 1021)));
    sounds.push_back(Done("sfx_shot_pump", Report(0.8f, 1200, 2200, 85, 0.8f, 1031)));
    sounds.push_back(Done("sfx_shot_crossbow", StringRelease()));
    sounds.push_back(Done("sfx_shot_rpg", RocketLaunch()));
    sounds.push_back(Done("sfx_shot_flamer", FlameBurst()));
    sounds.push_back(Done("sfx_swing_axe", Swing()));
    sounds.push_back(Done("sfx_chop", Chop()));
    sounds.push_back(Done("sfx_mag_out", MagazineOut()));
    sounds.push_back(Done("sfx_mag_in", MagazineIn()));
    sounds.push_back(Done("sfx_bolt", BoltPull()));
    sounds.push_back(Done("sfx_pump", Pump()));
    sounds.push_back(Done("sfx_shell_in", ShellIn()));
    sounds.push_back(Done("sfx_crank", Crank()));
    sounds.push_back(Done("sfx_explosion", Explosion()));
    sounds.push_back(Done("sfx_ignite", Ignite()));
    sounds.push_back(Done("sfx_arrow_hit", ArrowThunk()));
    return sounds;
}

}  // namespace dh::sfxgen
