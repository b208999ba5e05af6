#include "online/SystemBrowser.h"

#include <emscripten.h>

// In the page the address opens in a new tab, cut off from the game's page.
EM_JS(void, deadhall_open_tab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

namespace dh {

void SystemBrowser::Open(const std::string& url) { deadhall_open_tab(url.c_str()); }

}  // namespace dh
