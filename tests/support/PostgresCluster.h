#pragma once

#include <filesystem>
#include <string>

namespace dh::test {

// A throw-away PostgreSQL cluster in a temporary folder of its own, on a free port of
// 127.0.0.1 with its socket in that folder. Run as an unprivileged user when the tests
// run as root, since the server refuses to run as root.
class PostgresCluster {
public:
    PostgresCluster() = default;
    // Stops and removes a cluster this object started.
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // Creates and starts a new cluster; false with the reason in error. A test cluster
    // skips syncing to disk; a durable one (for measurements) syncs as a server would.
    bool Start(std::string& error, bool durable = false);
    // Stops the server, keeping its data; Resume starts it again on the same port.
    bool Pause(std::string& error);
    bool Resume(std::string& error);
    // Freezes every process of the server (as a hung host would be) or thaws them.
    bool Freeze(bool frozen) const;
    // Stops the server and removes its folder.
    void Remove();
    // Leaves the cluster running past this object's end.
    void Detach() { owned = false; }

    int Port() const { return port; }
    const std::filesystem::path& Folder() const { return folder; }
    std::string Url(const std::string& database) const;
    // A new empty database's address; empty with the reason in error.
    std::string NewDatabase(std::string& error) const;

    // Writes or reads the cluster's folder and port, so that a cluster started once for
    // a whole test run (see SharedDatabase) can be found by every test process.
    bool Save(const std::filesystem::path& file) const;
    bool Load(const std::filesystem::path& file);

private:
    bool Server(const char* action, std::string& error) const;

    std::filesystem::path folder;
    int port = 0;
    bool durable = false;
    bool owned = false;
};

// A new empty database on the cluster of this test run: the one the test runner's
// fixture started when it runs, else one this process starts (and stops at its end).
// Empty with the reason in error when no cluster could be had.
std::string SharedDatabase(std::string& error);

// The `--database` a test's service runs on: a new database of the shared cluster when
// the environment's DEADHALL_TEST_STORE is "postgresql", else empty (the service's own
// SQLite file). Empty with the reason in error when PostgreSQL was asked for and failed.
std::string TestStoreDatabase(std::string& error);

}  // namespace dh::test
