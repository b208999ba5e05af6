/*
 * Checks how sounds are loaded, played, paused, stopped and scaled, with and without an audio
 * device. The fixture writes two tones, half a second and a tenth of a second long, so an expected
 * playback time is a number of steps times the step length. MakeSource puts a clip on a new
 * object, the test calls Play or PlayOneShot, and Step moves the frames on. The listener, sound
 * groups, asset store and device are reached through static calls, so a change to one of them is
 * not confined to a single source.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/SoundGroup.h"
#include "platform/core/Application.h"
#include "platform/core/AssetStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/support/WorldFixture.h"

namespace dh::test {
namespace {

// Writes the low `bytes` bytes of the value, lowest first, whatever the byte order of the machine,
// as WAV headers and samples need.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit tone of `seconds` at 22050 Hz.
void WriteWav(const std::filesystem::path& file, float seconds) {
    const std::uint32_t rate = 22050;
    // The fraction is cut off: half a second gives 11025 samples, a tenth gives 2205.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 per
    // sample, so 22086 for the half-second tone.
    WriteLittleEndian(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);  // PCM
    WriteLittleEndian(out, 1, 2);  // mono
    WriteLittleEndian(out, rate, 4);
    // Bytes per second, then below it bytes per frame and bits per sample. With one channel of 16
    // bits these are 44100, 2 and 16, and they must agree with the rate and channel count above.
    WriteLittleEndian(out, rate * 2, 4);
    WriteLittleEndian(out, 2, 2);
    WriteLittleEndian(out, 16, 2);
    out.write("data", 4);
    WriteLittleEndian(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        WriteLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(6000 * std::sin(i * 0.05))), 2);
}

class AudioSourceTest : public WorldFixture {
protected:
    void SetUp() override {
        // The harness is meant to set this; keep headless runs off the real sound card either way.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The audio types are registered before the world is set up, and the sound files are
        // written after it, under the fixture's data directory.
        RegisterAudioTypes();
        WorldFixture::SetUp();
        Application::SetAssetsPath(dataDir.string());
        std::filesystem::create_directories(dataDir / "sounds");
        WriteWav(dataDir / "sounds" / "half.wav", 0.5f);
        WriteWav(dataDir / "sounds" / "short.wav", 0.1f);
    }

    // Takes the file name without ".wav". A name with no file behind it still gives a usable
    // source, whose clip is silent rather than null.
    AudioSource* MakeSource(const char* clipName) {
        GameObject* o = GameObject::Create("speaker");
        auto* source = o->AddComponent<AudioSource>();
        source->clip = AssetStore::Load<AudioClip>(std::string("sounds/") + clipName);
        return source;
    }
};

TEST_F(AudioSourceTest, DummyDeviceOpensAndDecodesClips) {
    ASSERT_TRUE(AudioDevice::Open()) << "SDL_AUDIODRIVER=dummy must give a device";
    auto* clip = AssetStore::Load<AudioClip>("sounds/half");
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->Chunk(), nullptr);
    EXPECT_EQ(clip->Name(), "half");
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
}

// Ten steps of 0.02 s reach 0.2 s. Sixteen more make 0.52 s, past the clip's 0.5 s, so the source
// ends by itself and its playback time goes back to zero.
TEST_F(AudioSourceTest, PlayRunsForTheClipLengthAndStopEndsIt) {
    AudioSource* source = MakeSource("half");
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Step(10, 0.02f);
    EXPECT_NEAR(source->PlaybackTime(), 0.2f, 0.001f);
    EXPECT_TRUE(source->IsPlaying());
    Step(16, 0.02f);
    EXPECT_FALSE(source->IsPlaying()) << "half a second has gone by";
    EXPECT_EQ(source->PlaybackTime(), 0.0f);

    source->Play();
    Step(2);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndLoopWraps) {
    AudioSource* source = MakeSource("half");
    source->Play();
    Step(10, 0.02f);
    source->Play();
    EXPECT_EQ(source->PlaybackTime(), 0.0f);

    source->loop = true;
    source->Play();
    Step(30, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.1f, 0.001f);
}

// With the time scale at zero the game clock stands still, yet ten steps still move playback on by
// 0.2 s.
TEST_F(AudioSourceTest, ClockRunsInRealTimeNotGameTime) {
    AudioSource* source = MakeSource("half");
    Time::timeScale = 0.0f;
    source->Play();
    Step(10, 0.02f);
    EXPECT_NEAR(source->PlaybackTime(), 0.2f, 0.001f);
}

TEST_F(AudioSourceTest, OneShotsLayerOverPlayAndStopWithIt) {
    AudioSource* source = MakeSource("half");
    auto* shortClip = AssetStore::Load<AudioClip>("sounds/short");
    source->PlayOneShot(shortClip, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlaybackTime(), 0.0f) << "a one-shot is not Play's clip";
    // Six steps make 0.12 s, enough to outlast the tenth-of-a-second clip. In the second half of
    // the test the same six steps leave Play's clip well short of its end.
    Step(6, 0.02f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->PlayOneShot(shortClip, 1.0f);
    Step(6, 0.02f);
    EXPECT_TRUE(source->IsPlaying()) << "Play's clip goes on after the one-shot";
    // Both kinds of sound are sounding here, so one Stop has to end the one-shot as well as Play's
    // clip.
    source->PlayOneShot(shortClip, 1.0f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseFreezesAndResumes) {
    AudioSource* source = MakeSource("half");
    source->Play();
    Step(5, 0.02f);
    AudioListener::Pause() = true;
    // A full second passes while paused, twice the clip's length, but the time must stay at the
    // 0.1 s reached before.
    Step(50, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.1f, 0.001f);
    source->PlayOneShot(AssetStore::Load<AudioClip>("sounds/short"), 1.0f);
    Step(10, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    AudioListener::Pause() = false;
    // From 0.1 s, 21 steps lead to 0.52 s, just past the end. The one-shot begun during the pause
    // has also run out by then.
    Step(21, 0.02f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, GroupsAndListenerScaleTheHeardVolume) {
    AudioSource* source = MakeSource("half");
    source->volume = 0.8f;
    source->group = "Sound";
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.8f);
    SoundGroup::Get("Sound").mute = true;
    EXPECT_EQ(source->AudibleVolume(), 0.0f);
    SoundGroup::Get("Sound").mute = false;
    SoundGroup::Get("Sound").volume = 0.5f;
    AudioListener::Volume() = 0.5f;
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.2f);
    SoundGroup::Get("Music").mute = true;
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.2f) << "another group's mute does not reach it";
    EXPECT_EQ(SoundGroup::Find("UISound"), nullptr);
}

TEST_F(AudioSourceTest, MissingClipIsReportedOnceAndPlaysAsSilence) {
    AudioSource* source = MakeSource("nothing");
    ASSERT_NE(source->clip.Get(), nullptr);
    EXPECT_TRUE(source->clip->IsSilent());
    // The second load must return the same silent clip, which is why the message is counted once
    // despite two requests.
    EXPECT_EQ(AssetStore::Load<AudioClip>("sounds/nothing"), source->clip.Get());
    EXPECT_EQ(log->Count("Sound not found: sounds/nothing"), 1);
    source->Play();
    source->PlayOneShot(source->clip.Get(), 1.0f);
    // A null one-shot is accepted and ignored, just as a silent clip does not count as playing.
    source->PlayOneShot(nullptr, 1.0f);
    EXPECT_FALSE(source->IsPlaying());
    Step(3);
}

TEST_F(AudioSourceTest, SceneDataSourcePlaysOnAwake) {
    const nlohmann::json data = {
        {"name", "radio"},
        {"components", {{{"type", "AudioSource"}, {"clip", "@sounds/half"}, {"loop", true}, {"group", "Music"}}}}};
    GameObject* o = world->CreateFromJson(data, "radio.json");
    ASSERT_NE(o, nullptr);
    auto* source = o->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // No Step comes before this check, so the source must already be playing when CreateFromJson
    // returns.
    EXPECT_TRUE(source->IsPlaying());
    o->SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "an inactive source is silent";
    // Play on an inactive object has no effect.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, WorksWithoutAnyDevice) {
    // Clips are dropped before the device is closed, so "half" is loaded afresh below, while no
    // device is open.
    AssetStore::Clear();
    AudioDevice::Close();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string because the later setenv may invalidate the text getenv returned.
    // Afterwards the old pointer is only compared with null.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Audio device unavailable"));
    AudioSource* source = MakeSource("half");
    EXPECT_EQ(source->clip->Chunk(), nullptr);
    EXPECT_NEAR(source->clip->Length(), 0.5f, 0.01f) << "a WAV still tells its length";
    source->Play();
    AudioListener::Pause() = true;
    Step(3);
    AudioListener::Pause() = false;
    Step(10, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    // Thirty unpaused steps make 0.6 s, so the clip ends on time even though nothing can be heard.
    Step(20, 0.02f);
    EXPECT_FALSE(source->IsPlaying());

    // Leaves no clip loaded without a device for later tests, then puts the driver setting back,
    // or removes it if there was none.
    AssetStore::Clear();
    AudioDevice::Close();
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace dh::test
