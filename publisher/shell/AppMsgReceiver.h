#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/TypeBuilderFwd.h"

namespace KorvelGame {

// Receives the host's messages on the root object and turns them into events of the
// event pool, with itself as sender.
class AppMsgReceiver : public dh::Behaviour {
public:
    // The receiver on the root object, else the first one in the scene.
    static AppMsgReceiver* Current();

    void OnLogin(std::string success);
    void OnPrivacyAgreed(std::string ignored);
    void OnSplashAdFinish(std::string finished);
    // Empty items are ignored; the event follows one frame later.
    void OnRewardedVideoAdSuccess(std::string rewardItem);
    void OnRewardedVideoAdFail(std::string rewardItem);
    void OnBannerAdSuccess(std::string) {}
    void OnFullScreeAdSuccess(std::string) {}

    static void Reflect(dh::TypeBuilder<AppMsgReceiver>& t);

private:
    void RewardLater(std::string rewardItem, bool success);
    dh::Routine FireRewardNextFrame(std::string rewardItem, bool success);
};

}  // namespace KorvelGame
