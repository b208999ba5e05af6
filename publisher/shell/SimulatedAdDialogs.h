#pragma once

#include <optional>
#include <string>

namespace KorvelGame {

// Dialogs that stand in for advertisements when a bridge has no host behind it; shown
// only when the build info asks for simulated advertisements (SimAd).
class SimulatedAdDialogs {
public:
    // Whether cancelling a simulated rewarded video reports a failed reward.
    explicit SimulatedAdDialogs(bool cancelReportsFailure) : cancelReportsFailure(cancelReportsFailure) {}

    bool ShowSimAdDialog(const std::string& title, const std::optional<std::string>& message) const;
    bool ShowSimRewardAdDialog(const std::string& rewardItem, const std::string& title,
                               const std::optional<std::string>& message) const;
    bool ShowSimSplashAdDialog(const std::string& title, const std::optional<std::string>& message) const;

private:
    bool cancelReportsFailure;
};

}  // namespace KorvelGame
