/*
 * Builds the voices and body sounds of zombies and people. Rage, Pain, Eating and Death start from
 * Groan, which is already faded and driven, and reshape it with a second envelope; the rest are
 * made from noise, tones and pings. Times are often fractions of a recipe's length, so one recipe
 * serves several variants. The results leave here unlevelled, and MakeSounds normalises them.
 */
#include "tools/sfxgen/ZombieSounds.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/sfxgen/Voice.h"

namespace dh::sfxgen {
namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// A roar: a strained throat pushed hard, rising to a peak and breaking off.
Signal Rage(float seconds, float pitch, float growl, std::uint32_t seed) {
    // The glide of 0.35 lifts the pitch by about a third: 120 Hz ends near 162 Hz.
    Signal s = Groan(seconds, pitch, 0.35f, growl, 720, 1180, seed);
    // Swells from 0.6 to full level halfway and back, on top of Groan's own fades.
    Envelope(s, [=](float t) { return 0.6f + 0.4f * std::sin(std::numbers::pi_v<float> * t / seconds); });
    Signal rasp = NoiseBurst(seconds, seed + 1);
    BandPass(rasp, 1600, 2);
    Envelope(rasp, [=](float t) { return 0.35f * std::sin(std::numbers::pi_v<float> * t / seconds); });
    Mix(s, rasp);
    // Groan has been driven once already; this second, harder pass squashes throat and rasp into
    // one strained sound.
    Drive(s, 3.0f);
    return s;
}

// A short cry forced out by a hit: a jump in pitch that falls away.
Signal Pain(float seconds, float pitch, float vowelA, float vowelB, float drive, std::uint32_t seed) {
    // Starts half as high again and falls by 45%: a pitch of 110 jumps to 165 Hz and ends near 91
    // Hz.
    Signal s = Groan(seconds, pitch * 1.5f, -0.45f, 0.15f, vowelA, vowelB, seed);
    Envelope(s, Decay(0.015f, seconds * 0.45f));
    Drive(s, drive);
    return s;
}

// Air cut by an arm, then the blow landing.
Signal Strike(float swing, float thudHz, std::uint32_t seed) {
    Signal swish = NoiseBurst(swing, seed);
    BandPass(swish, 900, 1.5f);
    // The squared sine starts and ends at zero and peaks midway through the swing.
    Envelope(swish, [=](float t) { return std::pow(std::sin(std::numbers::pi_v<float> * t / swing), 2.0f); });
    Signal thud = Tone(0.22f, [=](float t) { return thudHz * (0.55f + 0.45f * std::exp(-t / 0.025f)); });
    Envelope(thud, Decay(0.001f, 0.05f));
    Signal slap = NoiseBurst(0.08f, seed + 1);
    LowPass(slap, 2400);
    Envelope(slap, Decay(0.001f, 0.015f));
    Signal s;
    Mix(s, swish, 0, 0.7f);
    // The blow lands at 80% of the swing, 0.128 s for a swing of 0.16 s, while the swish is still
    // at about a third of its gain, so no gap opens between them.
    Mix(s, thud, swing * 0.8f, 1.0f);
    Mix(s, slap, swing * 0.8f, 0.8f);
    Drive(s, 1.6f);
    return s;
}

// Chewing: wet bites with a crack of gristle now and then, under a low contented moan.
Signal Eating(int bites, float pace, std::uint32_t seed) {
    Noise jitter(seed);
    // The moan spans all the bites plus 0.3 s: six at 0.32 s give 2.22 s. The last bite therefore
    // ends inside it.
    Signal s = Groan(pace * static_cast<float>(bites) + 0.3f, 58, -0.1f, 0.5f, 420, 760, seed + 1);
    Envelope(s, [](float) { return 0.45f; });
    for (int b = 0; b < bites; ++b) {
        // The extra 0.06 s outweighs the jitter of 0.05 s, so even the first bite starts after 0.
        // Time and then pitch are drawn from the same noise, so one more draw would shift all
        // later bites.
        const float at = pace * static_cast<float>(b) + 0.05f * jitter.Next() + 0.06f;
        Signal bite = NoiseBurst(0.16f, seed + 10 + static_cast<std::uint32_t>(b));
        BandPass(bite, 600.0f + 250.0f * jitter.Next(), 1.8f);
        Envelope(bite, [](float t) {
            // The 60 Hz flutter swings the gain between 0.4 and 1, which roughens the bite.
            return std::min(1.0f, t / 0.01f) * std::exp(-t / 0.05f) * (0.7f + 0.3f * std::sin(twoPi * 60.0f * t));
        });
        Mix(s, bite, at, 0.9f);
        // Picks bites 1, 4, 7 and so on; six bites get two cracks, eight get three.
        if (b % 3 == 1) {
            Signal crack = NoiseBurst(0.02f, seed + 40 + static_cast<std::uint32_t>(b));
            HighPass(crack, 2500);
            Envelope(crack, Decay(0.0003f, 0.004f));
            Mix(s, crack, at + 0.04f, 0.3f);
        }
    }
    return s;
}

// The last breath: a long falling groan that breaks into a gurgle.
Signal Death(float seconds, float pitch, std::uint32_t seed) {
    Signal s = Groan(seconds, pitch, -0.55f, 0.3f, 560, 900, seed);
    // Fades over the whole length on top of Groan's closing fade, while the pitch sinks by 55%: 95
    // Hz ends near 43 Hz.
    Envelope(s, [=](float t) { return std::exp(-t / (seconds * 0.6f)); });
    Signal gurgle = NoiseBurst(seconds * 0.6f, seed + 1);
    BandPass(gurgle, 420, 3);
    Envelope(gurgle, [=](float t) {
        // Pulses 11 times a second, slow enough to be heard as separate bubbles.
        return 0.6f * (0.5f + 0.5f * std::sin(twoPi * 11.0f * t)) * std::exp(-t / (seconds * 0.3f));
    });
    // Starts at 35% and lasts 60% of the length, so it ends at 95% and never lengthens the groan.
    Mix(s, gurgle, seconds * 0.35f, 1.0f);
    Drive(s, 2.0f);
    return s;
}

// Flesh tearing (a wet rip falling in pitch) and the snap of a bone.
Signal Sever(float rip, float snapHz, std::uint32_t seed) {
    Signal tear = NoiseBurst(rip, seed);
    // Copied before the filters run, so both halves come from the same noise and are heard as one
    // tear split into high and low.
    Signal low = tear;
    HighPass(tear, 1200);
    LowPass(low, 900);
    // The straight fall reaches zero exactly at the end of the rip; the 45 Hz flutter makes it
    // ragged.
    Envelope(tear, [=](float t) { return (1.0f - t / rip) * (0.6f + 0.4f * std::sin(twoPi * 45.0f * t)); });
    Envelope(low, Decay(0.004f, rip * 0.4f));
    Signal snap = Ping(0.12f, {snapHz, snapHz * 1.9f, snapHz * 3.1f}, 0.012f);
    Signal crack = NoiseBurst(0.03f, seed + 1);
    HighPass(crack, 3000);
    Envelope(crack, Decay(0.0002f, 0.005f));
    Signal s;
    Mix(s, low, 0, 1.0f);
    Mix(s, tear, 0, 0.6f);
    // Ring and crack must start together to be heard as one bone: at 0.105 s for a rip of 0.35 s.
    Mix(s, snap, rip * 0.3f, 0.7f);
    Mix(s, crack, rip * 0.3f, 1.0f);
    Drive(s, 1.8f);
    return s;
}

// A body meeting the floor: the heavy hit, then the limbs slapping down after it.
Signal BodyFall(float weight, int limbs, std::uint32_t seed) {
    Noise spread(seed);
    // Weight must be above zero. A heavier body is lower and rings longer: 1.4 gives 50 Hz and a
    // time constant of 0.126 s.
    const float hz = 70.0f / weight;
    Signal s = Tone(0.4f, [=](float t) { return hz * (0.5f + 0.5f * std::exp(-t / 0.04f)); });
    Envelope(s, Decay(0.002f, 0.09f * weight));
    Signal cloth = NoiseBurst(0.3f, seed + 1);
    LowPass(cloth, 700);
    Envelope(cloth, Decay(0.003f, 0.06f));
    Mix(s, cloth, 0, 0.8f);
    for (int l = 0; l < limbs; ++l) {
        Signal limb = Tone(0.15f, [=](float t) { return hz * 1.8f * (0.6f + 0.4f * std::exp(-t / 0.02f)); });
        Envelope(limb, Decay(0.001f, 0.03f));
        Signal slap = NoiseBurst(0.06f, seed + 5 + static_cast<std::uint32_t>(l));
        LowPass(slap, 1500);
        Envelope(slap, Decay(0.001f, 0.012f));
        // Jitter of 0.03 s either way still leaves at least 0.03 s between limbs, so they land in
        // order. A fourth limb can ring past the 0.4 s of the first hit, and Mix then lengthens
        // the sound.
        const float at = 0.12f + 0.09f * static_cast<float>(l) + 0.03f * spread.Next();
        // Each limb is a quarter softer than the one before: 0.55, 0.41, 0.31, 0.23.
        const float gain = 0.55f * std::pow(0.75f, static_cast<float>(l));
        Mix(s, limb, at, gain);
        Mix(s, slap, at, gain);
    }
    Drive(s, 1.4f);
    return s;
}

// Blood forced out of a wound: a hiss that sputters.
Signal Spray(float seconds, float centre, std::uint32_t seed) {
    Signal s = NoiseBurst(seconds, seed);
    BandPass(s, centre, 1.2f);
    // A 10 ms attack, a fade tied to the length, and a 23 Hz sputter that swings the gain between
    // 0.2 and 1.
    Envelope(s, [=](float t) {
        return std::min(1.0f, t / 0.01f) * std::exp(-t / (seconds * 0.4f)) *
               (0.6f + 0.4f * std::sin(twoPi * 23.0f * t));
    });
    Signal drip = NoiseBurst(0.05f, seed + 1);
    LowPass(drip, 1200);
    Envelope(drip, Decay(0.001f, 0.01f));
    // The drip falls at 70%, when the spray has faded enough for it to be heard.
    Mix(s, drip, seconds * 0.7f, 0.5f);
    return s;
}

// A handful of blood hitting the floor.
Signal BloodSplat(float size, std::uint32_t seed) {
    Noise when(seed);
    Signal s = NoiseBurst(0.12f * size, seed + 1);
    LowPass(s, 1400);
    Envelope(s, Decay(0.002f, 0.03f * size));
    for (int d = 0; d < 5; ++d) {
        Signal drop = NoiseBurst(0.025f, seed + 2 + static_cast<std::uint32_t>(d));
        BandPass(drop, 900.0f + 350.0f * when.Next(), 4);
        Envelope(drop, Decay(0.0005f, 0.005f));
        // Size stretches the spacing as well as the splash. At size 1 the last drop starts near
        // 0.16 s, after the 0.12 s splash has ended, so the drops form the tail.
        Mix(s, drop, 0.02f + 0.035f * static_cast<float>(d) * size + 0.01f * when.Next(), 0.6f);
    }
    return s;
}

// Stores the signal without levelling it; Finished does that later, so normalising here would only
// repeat the work.
void Add(std::vector<Sound>& sounds, const std::string& name, Signal s) { sounds.push_back({name, std::move(s)}); }

}  // namespace

std::vector<Sound> MakeZombieSounds() {
    std::vector<Sound> s;
    Add(s, "sfx_zombie_rage_1", Rage(1.1f, 120, 0.45f, 201));
    Add(s, "sfx_zombie_rage_2", Rage(0.9f, 150, 0.3f, 202));
    Add(s, "sfx_zombie_rage_3", Rage(1.4f, 85, 0.6f, 203));  // the brute's
    Add(s, "sfx_zombie_pain_1", Pain(0.45f, 110, 620, 1000, 2.2f, 211));
    Add(s, "sfx_zombie_pain_2", Pain(0.35f, 140, 700, 1250, 2.6f, 212));
    Add(s, "sfx_zombie_pain_3", Pain(0.55f, 80, 520, 860, 2.8f, 213));
    Add(s, "sfx_zombie_strike_1", Strike(0.16f, 110, 221));
    Add(s, "sfx_zombie_strike_2", Strike(0.12f, 130, 222));
    Add(s, "sfx_zombie_strike_3", Strike(0.22f, 80, 223));
    Add(s, "sfx_zombie_eat_1", Eating(6, 0.32f, 231));
    Add(s, "sfx_zombie_eat_2", Eating(8, 0.26f, 232));
    Add(s, "sfx_zombie_death_1", Death(1.5f, 95, 241));
    Add(s, "sfx_zombie_death_2", Death(1.2f, 125, 242));
    Add(s, "sfx_zombie_death_3", Death(1.9f, 72, 243));
    Add(s, "sfx_sever_1", Sever(0.35f, 1500, 251));
    Add(s, "sfx_sever_2", Sever(0.25f, 1900, 252));
    Add(s, "sfx_sever_3", Sever(0.45f, 1200, 253));
    Add(s, "sfx_body_fall_1", BodyFall(1.0f, 3, 261));
    Add(s, "sfx_body_fall_2", BodyFall(0.85f, 2, 262));
    Add(s, "sfx_body_fall_3", BodyFall(1.4f, 4, 263));  // the brute's
    Add(s, "sfx_blood_spray_1", Spray(0.35f, 2600, 271));
    Add(s, "sfx_blood_spray_2", Spray(0.5f, 1900, 272));
    Add(s, "sfx_blood_splat_1", BloodSplat(1.0f, 281));
    Add(s, "sfx_blood_splat_2", BloodSplat(1.6f, 282));
    // The living: the same throat higher, clearer and less strained.
    Add(s, "sfx_person_pain_1", Pain(0.4f, 190, 800, 1400, 1.2f, 291));
    // The pitch starts at 345 Hz and falls to about 190 Hz. A drive of 1.2, against 2.2 and more
    // for the zombies, keeps the voice cleaner.
    Add(s, "sfx_person_pain_2", Pain(0.5f, 230, 900, 1600, 1.2f, 292));
    Add(s, "sfx_person_death", Death(1.0f, 180, 293));
    return s;
}

}  // namespace dh::sfxgen
