/*
 * Checks an address and passes it to the installed opener or, when none is set, to the system
 * browser. A true result means the address was passed on, not that a page opened.
 */
#include "online/UrlOpener.h"

#include "online/SystemBrowser.h"
#include "online/WebAddress.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8Text.h"

namespace dh {
namespace {

UrlOpener::Opener opener;

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!WebAddress::IsWellFormed(url)) {
        Log::Warning("OpenURL: not a web address: " + Utf8Text::Escaped(url));
        return false;
    }
    if (opener) opener(url);
    else SystemBrowser::Open(url);
    return true;
}

void UrlOpener::SetOpener(Opener replacement) { opener = std::move(replacement); }

void UrlOpener::Reset() { opener = nullptr; }

}  // namespace dh
