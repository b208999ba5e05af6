#pragma once

#include <string>

#include "run/RunSeams.h"

namespace dh {

// Hands a finished run's details and score from the game run to the submission form.
class HighscoresRunSeam final : public IRunHighscores {
public:
    void AddonInfo(const std::string& name, const std::string& value) override;
    void GameOver(int scores, int totalTime, const std::string& idForm) override;
};

}  // namespace dh
