#pragma once

#include <string>
#include <vector>

#include "platform/core/TypeBuilderFwd.h"

namespace dh {

// What the loading screen prepares before one level opens: the loading steps (shared
// assets, by name) of what that level shows, so that a level without a zombie kind does
// not wait for that kind's damage sprites.
struct LevelPreparation {
    std::string scene;
    std::vector<std::string> steps;

    static void Reflect(RecordFields<LevelPreparation>& r);
};

}  // namespace dh
