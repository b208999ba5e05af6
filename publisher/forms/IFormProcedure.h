#pragma once

namespace KorvelGame {

// The procedure that opened a start-up form and waits for it: the form hands control
// back through EnterNext() exactly once when it is done.
class IFormProcedure {
public:
    virtual ~IFormProcedure() = default;
    virtual void EnterNext() = 0;
};

}  // namespace KorvelGame
