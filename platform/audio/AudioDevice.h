#pragma once

#include <cstdint>

struct Mix_Chunk;

namespace dh {

// The mixer device behind every audio source. It opens on first use; when no device can be
// opened the game runs on without sound and every call here becomes a no-op. Channels
// belong to the voice that started them, so a voice can never halt a sound that has
// since been given to another one.
class AudioDevice {
public:
    // Tries to open the device once; later calls report the outcome.
    static bool Open();
    static bool IsOpen();
    // Halts everything and releases the device; the next Open() tries again.
    static void Close();

    static std::uint64_t NewVoice();
    // The channel now playing `chunk` for `voice`, or -1 when it cannot play.
    static int Start(Mix_Chunk* chunk, bool loop, std::uint64_t voice);
    static void Halt(int channel, std::uint64_t voice);
    static void SetVolume(int channel, std::uint64_t voice, float volume);
    // Stops every channel still playing `chunk`, before the chunk is freed.
    static void HaltChunk(const Mix_Chunk* chunk);
    static void SetPaused(bool paused);
};

}  // namespace dh
