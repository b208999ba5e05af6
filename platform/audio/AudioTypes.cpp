/*
 * Makes the audio classes known to the type registry by name, ties the "sounds" asset folder to
 * AudioClip::Load and lifts the device's pause on a static reset.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetStore.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

void RegisterAudioTypes() {
    RegisterCoreTypes();
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<AudioClip>("AudioClip");
    // Both components name Behaviour as their base; the clip is registered without one.
    registry.Register<AudioSource, Behaviour>("AudioSource");
    registry.Register<AudioListener, Behaviour>("AudioListener");
    AssetStore::RegisterLoader("sounds", AudioClip::Load);
    // The sound device is the process's; a new world starts it unpaused.
    registry.AddStaticReset("audio", [] { AudioDevice::SetPaused(false); });
}

}  // namespace dh
