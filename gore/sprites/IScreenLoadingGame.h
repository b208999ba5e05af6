#pragma once

#include <string>

namespace dh {

// The loading screen as its steps see it: a line of text telling what is being prepared,
// and a count of the work a step call did (texture pixels), by which the screen fits more
// calls into a frame.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual void CountWork(long long pixels) { (void)pixels; }
};

// One step of the loading screen: started once, then stepped until it reports that it is
// done; once per frame, or as often as a frame's work allows when it counts its work.
class IScreenLoadingGame {
public:
    virtual ~IScreenLoadingGame() = default;
    virtual void OnStartLoad(ILoadingScreen& loader) = 0;
    virtual bool OnStepLoad(ILoadingScreen& loader) = 0;
};

}  // namespace dh
