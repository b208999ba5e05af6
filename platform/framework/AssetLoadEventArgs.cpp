/*
 * Turns the outcome of a load into a pooled event record, fills its fields and queues it on the
 * event pool, which owns it from then on.
 */
#include "platform/framework/AssetLoadEventArgs.h"

#include "platform/core/Log.h"
#include "platform/framework/EventPool.h"

namespace dh {

void FireAssetLoaded(EventPool& events, const std::string& assetName, UserData userData) {
    auto e = ReferencePool::Acquire<AssetLoadSuccessEventArgs>();
    e->assetName = assetName;
    e->userData = std::move(userData);
    // Handlers get no sender for these events and tell loads apart by assetName and userData.
    events.Fire(nullptr, std::move(e));
}

void FireAssetLoadFailed(EventPool& events, const std::string& what, const std::string& assetName,
                         const std::string& message, UserData userData) {
    Log::Warning(what + " " + assetName + " not loaded: " + message);
    auto e = ReferencePool::Acquire<AssetLoadFailureEventArgs>();
    e->assetName = assetName;
    e->errorMessage = message;
    e->userData = std::move(userData);
    events.Fire(nullptr, std::move(e));
}

}  // namespace dh
