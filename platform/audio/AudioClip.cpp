/*
 * Turns an asset path into a clip and works out how long it lasts. Load() looks for a file, opens
 * the device if needed and has the mixer decode the samples; without a device it keeps only a
 * length. Its failure branches return a clip without samples rather than null, so callers always
 * get an object. The clip owns its chunk and frees it on destruction.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"

namespace dh {
namespace {

// Mix_LoadWAV converts samples to the device's format, so the length follows from that format and
// not the file's. At 44100 Hz, 16-bit stereo, a frame is 16 / 8 * 2 = 4 bytes, and 176400 bytes
// last one second.
float ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return 0.0f;
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerFrame) / static_cast<float>(frequency);
}

// Without a device the samples cannot be decoded for the mixer, but a WAV file still
// tells its length, so sources keep their timing in silence.
float WavSeconds(const std::string& file) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &buffer, &bytes)) return 0.0f;
    // Only the byte count and the format are needed from here on.
    SDL_FreeWAV(buffer);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (bytesPerFrame <= 0 || wav.freq <= 0) return 0.0f;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerFrame) / static_cast<float>(wav.freq);
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : name(std::move(name)), chunk(chunk), length(length) {}

AudioClip::~AudioClip() {
    if (!chunk) return;
    AudioDevice::HaltChunk(chunk);
    Mix_FreeChunk(chunk);
}

std::unique_ptr<Object> AudioClip::Load(const std::string& assetName, const std::string& path) {
    const std::string baseName = std::filesystem::path(path).filename().string();
    std::string file;
    // `path` has no extension; when both files exist, the .wav is taken.
    for (const char* extension : {".wav", ".ogg"}) {
        // With an error code the check returns false on a file system error instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path + extension, ignored)) {
            file = path + extension;
            break;
        }
    }
    // Failures are remembered by the asset store, so each missing sound is reported once.
    if (file.empty()) {
        Log::Warning("Sound not found: " + assetName + " (no .wav or .ogg in " + path + ")");
        return std::make_unique<AudioClip>(baseName, nullptr, 0.0f);
    }
    if (!AudioDevice::Open()) {
        // An .ogg gets length 0 here and so counts as silent.
        const bool wav = file.ends_with(".wav");
        return std::make_unique<AudioClip>(baseName, nullptr, wav ? WavSeconds(file) : 0.0f);
    }
    Mix_Chunk* decoded = Mix_LoadWAV(file.c_str());
    if (!decoded) {
        Log::Warning("Sound cannot be read: " + file + ": " + Mix_GetError());
        return std::make_unique<AudioClip>(baseName, nullptr, 0.0f);
    }
    return std::make_unique<AudioClip>(baseName, decoded, ChunkSeconds(*decoded));
}

}  // namespace dh
