/*
 * Creates the shared client on the first request and ties its polling to the current world. Cancel
 * and PendingCount do not create one.
 */
#include "online/OnlineRequests.h"

#include <memory>

#include "platform/core/World.h"

namespace dh {
namespace {

std::unique_ptr<HttpClient> client;
World* hookedWorld = nullptr;
int hookId = 0;

HttpClient& Client() {
    if (!client) client = std::make_unique<HttpClient>();
    World& world = World::Current();
    // The hook is added once per world, so the client is polled once a frame however many requests
    // are made.
    if (hookedWorld != &world) {
        hookId = world.AddPhaseHook(FramePhase::Framework, [] {
            if (client) client->Poll();
        });
        hookedWorld = &world;
    }
    return *client;
}

}  // namespace

HttpRequestId OnlineRequests::PostForm(const std::string& url, const HttpFormFields& fields,
                                       HttpClient::Completion onDone) {
    return Client().PostForm(url, fields, std::move(onDone));
}

bool OnlineRequests::Cancel(HttpRequestId id) { return client && client->Cancel(id); }

std::size_t OnlineRequests::PendingCount() { return client ? client->PendingCount() : 0; }

void OnlineRequests::Reset() {
    // The hook is removed only if its world is still the current one; otherwise the stored pointer
    // is just dropped, never followed.
    if (hookedWorld && World::Exists() && &World::Current() == hookedWorld) hookedWorld->RemovePhaseHook(hookId);
    hookedWorld = nullptr;
    hookId = 0;
    client.reset();
}

}  // namespace dh
