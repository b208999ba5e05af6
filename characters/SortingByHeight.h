#pragma once

#include <vector>

namespace dh {

class SortingGroup;

// Orders the scene's sorting groups by their height on screen: each one's order is 1 +
// the number of groups strictly higher, so lower bodies are drawn in front. Its scratch
// lists are kept, so that sorting allocates only when bodies appear.
class SortingByHeight {
public:
    void Apply();

private:
    std::vector<SortingGroup*> groups;
    std::vector<float> heights;
};

}  // namespace dh
