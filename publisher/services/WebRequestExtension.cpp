/*
 * Sends the publisher's GET requests, first pointing them at the local test server when the build
 * asks for it. The original address is used if the build info or mini-game info is not available.
 */
#include "publisher/services/WebRequestExtension.h"

#include "platform/framework/Framework.h"
#include "platform/framework/WebRequestService.h"
#include "publisher/shell/BuildInfo.h"
#include "publisher/shell/BuiltinDataComponent.h"
#include "publisher/shell/GameEntry.h"
#include "publisher/shell/MiniGameInfo.h"

namespace KorvelGame {

std::string WebRequestExtension::ResolveUrl(const std::string& url) {
    const BuildInfo* build = GameEntry::Build();
    const MiniGameInfo* miniGame = GameEntry::MiniGame();
    // An empty SwUrl must stop here, since an empty search text matches at every position and the
    // loop below would not end.
    if (!build || build->UseRemoteServer || build->SwUrl.empty() || !miniGame) return url;
    std::string resolved = url;
    const std::string& from = build->SwUrl;
    const std::string& to = miniGame->SwUrlTestLocal;
    // The search resumes after the inserted text, so a replacement that itself contains SwUrl is
    // not replaced again.
    for (std::size_t at = resolved.find(from); at != std::string::npos; at = resolved.find(from, at + to.size()))
        resolved.replace(at, from.size(), to);
    return resolved;
}

int WebRequestExtension::SendWebRequest(const std::string& url, dh::UserData userData) {
    return GameEntry::WebRequest().Get(ResolveUrl(url), std::move(userData));
}

}  // namespace KorvelGame
