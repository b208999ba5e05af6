#pragma once

#include <string>

namespace dh {

// Where the per-user data folder lives on this platform, and what a finished save must do
// so that it outlives the process.
class DataFolder {
public:
    static std::string DefaultPath();
    // Called after a file in the data folder was written completely.
    static void Saved();
};

}  // namespace dh
