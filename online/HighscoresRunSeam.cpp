/*
 * Forwards both calls unchanged to the static functions of SendHighscores, so the run depends only
 * on the interface it implements.
 */
#include "online/HighscoresRunSeam.h"

#include "online/SendHighscores.h"

namespace dh {

void HighscoresRunSeam::AddonInfo(const std::string& name, const std::string& value) {
    SendHighscores::AddonInfo(name, value);
}

void HighscoresRunSeam::GameOver(int scores, int totalTime, const std::string& idForm) {
    SendHighscores::GameOver(scores, totalTime, idForm);
}

}  // namespace dh
