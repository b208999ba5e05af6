#pragma once

#include <functional>
#include <string>

namespace dh {

// What the desktop host shows where a real host would show an advertisement: the
// template templates/host_ad, kept across scene loads, with a close button. One is up at
// a time; a new one replaces the old without calling its close action.
class StandInAd {
public:
    enum class Size { Card, Full };

    // `kind` names the advertisement on it; `onClose` runs when the player closes it. False,
    // with a warning, when the stand-in cannot be shown.
    static bool Show(Size size, const std::string& kind, std::function<void()> onClose);
    // Takes down the advertisement of that kind, if it is up, without its close action.
    static void Hide(const std::string& kind);
    static bool Showing(const std::string& kind);
    // Takes down whatever is up, without its close action: its host is going.
    static void Remove();
};

}  // namespace dh
