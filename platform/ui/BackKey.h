#pragma once

#include <functional>

#include "platform/core/Behaviour.h"

namespace dh {

// Marks what the back key (Escape, a phone's back button) does on the screen it sits on:
// press the Button of its object, or run `action` when code gave one (a popup closing
// itself). Of the marks a tap could reach, the one drawn on top takes the key, so an open
// window's close button wins over the screen below it and a covered screen never reacts.
class BackKey final : public Behaviour {
public:
    std::function<void()> action;

    // Works the back key once; false when nothing on screen takes it.
    static bool Press();

private:
    bool Reachable() const;
    void Work();
};

}  // namespace dh
