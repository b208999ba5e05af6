#include "platform/core/DataFolder.h"

#include <SDL.h>

#include <filesystem>

namespace dh {

std::string DataFolder::DefaultPath() {
    if (char* pref = SDL_GetPrefPath("Korvel", "Deadhall")) {
        std::string path = pref;
        SDL_free(pref);
        return path;
    }
    return (std::filesystem::temp_directory_path() / "deadhall").string();
}

// A file on the desktop is kept once it is renamed into place.
void DataFolder::Saved() {}

}  // namespace dh
