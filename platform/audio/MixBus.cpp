#include "platform/audio/MixBus.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/audio/Limiter.h"

namespace dh {
namespace {

constexpr int busChannels = 256;

struct Bus {
    int channels = 2;
    std::optional<Limiter> limiter;
    std::vector<float> sum;                     // the buffer being mixed, full scale at 1
    std::array<std::size_t, busChannels> at{};  // where each channel's next samples go
    std::array<std::atomic<float>, busChannels> volume{};
};

Bus& TheBus() {
    // Never destroyed, like the device state: the audio thread may still read it at exit.
    static Bus* const bus = new Bus;
    return *bus;
}

void ChannelToBus(int channel, void* stream, int bytes, void* /*unused*/) {
    Bus& bus = TheBus();
    if (channel < 0 || channel >= busChannels) return;
    auto* samples = static_cast<Sint16*>(stream);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(Sint16);
    std::size_t& at = bus.at[static_cast<std::size_t>(channel)];
    if (bus.sum.size() < at + count) bus.sum.resize(at + count, 0.0f);
    const float volume = bus.volume[static_cast<std::size_t>(channel)].load(std::memory_order_relaxed) / 32768.0f;
    for (std::size_t i = 0; i < count; ++i) bus.sum[at + i] += static_cast<float>(samples[i]) * volume;
    at += count;
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
}

void BusToDevice(void* /*unused*/, Uint8* stream, int bytes) {
    Bus& bus = TheBus();
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(Sint16);
    if (bus.sum.size() < count) bus.sum.resize(count, 0.0f);
    // Whatever reached the stream past the bus is kept in the sum.
    for (std::size_t i = 0; i < count; ++i) bus.sum[i] += static_cast<float>(samples[i]) / 32768.0f;
    bus.limiter->Process(std::span<float>(bus.sum.data(), count), bus.channels);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<Sint16>(std::clamp(bus.sum[i] * 32768.0f, -32768.0f, 32767.0f));
    std::fill(bus.sum.begin(), bus.sum.end(), 0.0f);
    bus.at.fill(0);
}

}  // namespace

bool MixBus::Install() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return false;
    // Nothing on the audio thread reads the bus until the post-mix hook is set, which
    // takes the mixer's lock.
    Bus& bus = TheBus();
    bus.channels = channels;
    bus.limiter.emplace(rate);
    bus.at.fill(0);
    for (auto& v : bus.volume) v.store(1.0f);
    Mix_SetPostMix(BusToDevice, nullptr);
    return true;
}

void MixBus::Uninstall() { Mix_SetPostMix(nullptr, nullptr); }

void MixBus::Route(int channel) {
    if (channel < 0 || channel >= busChannels) return;
    SetVolume(channel, 1.0f);
    Mix_UnregisterAllEffects(channel);
    Mix_RegisterEffect(channel, ChannelToBus, nullptr, nullptr);
}

void MixBus::SetVolume(int channel, float volume) {
    if (channel < 0 || channel >= busChannels) return;
    TheBus().volume[static_cast<std::size_t>(channel)].store(std::clamp(volume, 0.0f, 1.0f), std::memory_order_relaxed);
}

}  // namespace dh
