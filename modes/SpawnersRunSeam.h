#pragma once

#include <string>

#include "run/RunSeams.h"

namespace dh {

// Hands the room's remembered zombies between the game run and the room mode.
class SpawnersRunSeam final : public IRunSpawners {
public:
    std::string CurrentNum() const override;
    void SetCurrentNum(const std::string& text) override;
};

}  // namespace dh
