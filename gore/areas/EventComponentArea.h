#pragma once

#include "gore/areas/ComponentArea.h"
#include "gore/areas/ComponentListener.h"

namespace dh {

// An area component that tells its owner when it fired, passing itself so the owner can
// read what it changed.
template <class T>
class EventComponentArea : public ComponentArea {
public:
    ComponentListener<T> onActivationListener;

protected:
    void InvokeListener() { onActivationListener.Invoke(static_cast<T&>(*this)); }
};

}  // namespace dh
