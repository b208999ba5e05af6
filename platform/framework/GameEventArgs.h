#pragma once

#include "platform/framework/Reference.h"

namespace dh {

// A pooled event record. Every event class has its own process-wide integer id.
class GameEventArgs : public Reference {
public:
    virtual int Id() const = 0;

protected:
    static int NextEventId();
};

// Base of a concrete event class E: gives E its id.
template <class E>
class GameEventArgsOf : public GameEventArgs {
public:
    static int EventId() {
        static const int id = NextEventId();
        return id;
    }
    int Id() const final { return EventId(); }
};

}  // namespace dh
