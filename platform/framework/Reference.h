#pragma once

namespace dh {

// A small record that is taken from the reference pool, used, and given back; Clear
// puts it back to its fresh state so the next user sees no trace of the last one.
class Reference {
public:
    virtual ~Reference() = default;
    virtual void Clear() = 0;
};

}  // namespace dh
