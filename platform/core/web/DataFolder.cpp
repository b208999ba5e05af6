#include "platform/core/DataFolder.h"

#include <emscripten.h>

// The page mounts the data folder on IndexedDB before the game starts, and a save reaches
// IndexedDB only when the folder is synced; the page's script does that, one sync at a time.
EM_JS(void, deadhall_sync_data_folder, (), {
    if (Module.deadhallSyncData) Module.deadhallSyncData();
});

namespace dh {

std::string DataFolder::DefaultPath() { return "/data"; }

void DataFolder::Saved() { deadhall_sync_data_folder(); }

}  // namespace dh
