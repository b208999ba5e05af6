#pragma once

#include <string>

namespace dh {

// Objects of the scene that want to hear of the screen fades. `nameObject` names the
// object that asked for the fade ("" for the scene's own fade-in).
class IScreenApperance {
public:
    virtual ~IScreenApperance() = default;
    // The fade-in has finished.
    virtual void OnScreenApperance(const std::string& nameObject) = 0;
};

class IScreenApperanceExit {
public:
    virtual ~IScreenApperanceExit() = default;
    // The fade-out has finished.
    virtual void OnScreenExit(const std::string& nameObject) = 0;
};

class IScreenApperancePlayExit {
public:
    virtual ~IScreenApperancePlayExit() = default;
    // The fade-out has started.
    virtual void OnScreenPlayExit(const std::string& nameObject) = 0;
};

}  // namespace dh
