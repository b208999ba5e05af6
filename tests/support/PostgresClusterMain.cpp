// Starts or stops the PostgreSQL cluster that one test run (or one load measurement)
// shares: `deadhall-test-postgres start|pause|resume|stop [STATE_FILE] [--durable]`.
// start prints the cluster's address base ("postgresql://deadhall@127.0.0.1:PORT/");
// --durable keeps the server's syncing to disk on, for figures a real server would give.
#include <cstdio>
#include <string>

#include "tests/support/PostgresCluster.h"

int main(int argc, char** argv) {
    const std::string action = argc > 1 ? argv[1] : "";
    const std::string state = argc > 2 ? argv[2] : DEADHALL_TEST_POSTGRES_STATE;
    const bool durable = argc > 3 && std::string(argv[3]) == "--durable";
    dh::test::PostgresCluster cluster;
    std::string error;
    if (action == "start") {
        // One left by an interrupted run goes first.
        if (cluster.Load(state)) cluster.Remove();
        if (!cluster.Start(error, durable) || !cluster.Save(state)) {
            std::fprintf(stderr, "deadhall-test-postgres: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", cluster.Url("").c_str());
        // The cluster outlives this program; stop removes it.
        cluster.Detach();
        return 0;
    }
    if (action == "pause" || action == "resume") {
        // Stops the server at once (as a crash would) or starts it again on its port.
        const bool done = cluster.Load(state) && (action == "pause" ? cluster.Pause(error) : cluster.Resume(error));
        if (!done) std::fprintf(stderr, "deadhall-test-postgres: cannot %s: %s\n", action.c_str(), error.c_str());
        return done ? 0 : 1;
    }
    if (action == "stop") {
        if (cluster.Load(state)) cluster.Remove();
        std::remove(state.c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: deadhall-test-postgres start|pause|resume|stop [STATE_FILE] [--durable]\n");
    return 2;
}
