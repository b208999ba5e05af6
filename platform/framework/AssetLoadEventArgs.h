#pragma once

#include <string>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/UserData.h"

namespace dh {

class EventPool;

// A built-in asset (data table, config) requested with user data has loaded.
class AssetLoadSuccessEventArgs : public GameEventArgsOf<AssetLoadSuccessEventArgs> {
public:
    std::string assetName;
    UserData userData;
    void Clear() override {
        assetName.clear();
        userData.reset();
    }
};

// It could not be loaded; errorMessage says why.
class AssetLoadFailureEventArgs : public GameEventArgsOf<AssetLoadFailureEventArgs> {
public:
    std::string assetName;
    std::string errorMessage;
    UserData userData;
    void Clear() override {
        assetName.clear();
        errorMessage.clear();
        userData.reset();
    }
};

// Fire the outcome of a load; the failure is logged as a warning as well.
void FireAssetLoaded(EventPool& events, const std::string& assetName, UserData userData);
void FireAssetLoadFailed(EventPool& events, const std::string& what, const std::string& assetName,
                         const std::string& message, UserData userData);

}  // namespace dh
