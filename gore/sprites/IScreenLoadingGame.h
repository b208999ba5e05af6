#pragma once

#include <string>

namespace dh {

// The loading screen as its steps see it: a line of text telling what is being prepared.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void SetProgressText(const std::string& text) = 0;
};

// One step of the loading screen: started once, then stepped once per frame until it
// reports that it is done.
class IScreenLoadingGame {
public:
    virtual ~IScreenLoadingGame() = default;
    virtual void OnStartLoad(ILoadingScreen& loader) = 0;
    virtual bool OnStepLoad(ILoadingScreen& loader) = 0;
};

}  // namespace dh
