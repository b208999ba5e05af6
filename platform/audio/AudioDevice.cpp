/*
 * Opens SDL_mixer and lends its channels to voices, using an owner table that runs parallel to the
 * mixer's channels. A caller takes an id from NewVoice, passes it to Start and keeps the returned
 * channel with that id; Halt and SetVolume act only while the table still pairs the two. Start
 * plays nothing until Open has succeeded. The pause flag is kept apart from the device, so it
 * outlasts Close.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/MixBus.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

constexpr int initialChannels = 32;
constexpr int maxChannels = 256;

struct DeviceState {
    bool tried = false;
    bool open = false;
    bool paused = false;
    std::uint64_t lastVoice = 0;
    std::vector<std::uint64_t> owners;  // voice per channel, 0 when free
};

DeviceState& State() {
    // Never destroyed: clips held by other statics are released at exit after function
    // statics like this one would be gone, and they still ask which channels play them.
    static DeviceState* const state = new DeviceState;
    return *state;
}

// A channel of -1 from a failed Start fails the range test and an outdated id fails the match, so
// callers can pass either without checking.
bool Owns(int channel, std::uint64_t voice) {
    const auto& owners = State().owners;
    return channel >= 0 && channel < static_cast<int>(owners.size()) && owners[channel] == voice;
}

// A channel whose sound has run out still counts as taken until its voice is halted, because its
// owner entry stays set. When nothing is free the table doubles, from 32 to 64 and so on up to
// 256, and the first new index is the old count.
int FreeChannel() {
    auto& owners = State().owners;
    for (int i = 0; i < static_cast<int>(owners.size()); ++i)
        if (owners[i] == 0 && !Mix_Playing(i)) return i;
    const int count = static_cast<int>(owners.size());
    if (count >= maxChannels) return -1;
    owners.resize(std::min(count * 2, maxChannels), 0);
    Mix_AllocateChannels(static_cast<int>(owners.size()));
    return count;
}

}  // namespace

bool AudioDevice::Open() {
    DeviceState& s = State();
    if (s.tried) return s.open;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio device unavailable, playing without sound: ") + SDL_GetError());
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("OGG sounds unavailable: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio device unavailable, playing without sound: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.owners.assign(static_cast<std::size_t>(Mix_AllocateChannels(initialChannels)), 0);
    // Many voices at once would clip where the mixer adds them; the bus limits the sum.
    if (!MixBus::Install()) Log::Warning("Audio: the device's format has no limiter; loud fights may clip");
    s.open = true;
    if (s.paused) Mix_Pause(-1);
    return true;
}

bool AudioDevice::IsOpen() { return State().open; }

void AudioDevice::Close() {
    DeviceState& s = State();
    if (s.open) {
        Mix_HaltChannel(-1);
        MixBus::Uninstall();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // lastVoice keeps counting, so an id handed out before Close cannot match a voice started
    // after reopening.
    s.tried = s.open = false;
    s.owners.clear();
}

std::uint64_t AudioDevice::NewVoice() { return ++State().lastVoice; }

int AudioDevice::Start(Mix_Chunk* chunk, bool loop, std::uint64_t voice) {
    DeviceState& s = State();
    if (!s.open || !chunk) return -1;
    const int free = FreeChannel();
    if (free < 0) return -1;
    // Routing puts this channel's bus volume back to 1, so the caller has to set its own volume
    // after Start.
    MixBus::Route(free);
    const int channel = Mix_PlayChannel(free, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    // Mix_Pause(-1) acts on channels already playing, so one started during a pause must be paused
    // by itself.
    if (s.paused) Mix_Pause(channel);
    s.owners[channel] = voice;
    return channel;
}

void AudioDevice::Halt(int channel, std::uint64_t voice) {
    if (!Owns(channel, voice)) return;
    Mix_HaltChannel(channel);
    State().owners[channel] = 0;
}

void AudioDevice::SetVolume(int channel, std::uint64_t voice, float volume) {
    if (!Owns(channel, voice)) return;
    // Adding 0.5 rounds to the nearest step: 0.7 * 128 + 0.5 is 90.1 and becomes 90, not 89.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    MixBus::SetVolume(channel, volume);
}

void AudioDevice::HaltChunk(const Mix_Chunk* chunk) {
    DeviceState& s = State();
    if (!s.open || !chunk) return;
    for (int i = 0; i < static_cast<int>(s.owners.size()); ++i) {
        if (Mix_GetChunk(i) != chunk) continue;
        Mix_HaltChannel(i);
        s.owners[i] = 0;
    }
}

void AudioDevice::SetPaused(bool paused) {
    DeviceState& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    if (!s.open) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace dh
