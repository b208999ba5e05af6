#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

typedef struct pg_conn PGconn;

namespace dh::service {

// A few connections to one PostgreSQL server, each with the service's statements
// prepared. A broken connection is replaced on its next use; while the server cannot be
// reached, new connections are tried only after a short pause so that calls fail at
// once instead of queueing behind connect attempts.
class PostgresPool {
public:
    struct Prepared {
        const char* name;
        const char* sql;
    };

    // How long a statement may take, told to the server and kept by the client too.
    static constexpr std::chrono::seconds AnswerLimit{3};

    PostgresPool(std::string url, std::size_t size, std::vector<Prepared> statements);
    ~PostgresPool();
    PostgresPool(const PostgresPool&) = delete;
    PostgresPool& operator=(const PostgresPool&) = delete;

    // A connection held until it goes out of scope; empty (false) when none could be had.
    class Lease {
    public:
        Lease() = default;
        Lease(PostgresPool* pool, std::size_t slot) : pool(pool), slot(slot) {}
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        explicit operator bool() const { return pool != nullptr; }
        PGconn* Connection() const;

    private:
        PostgresPool* pool = nullptr;
        std::size_t slot = 0;
    };

    // A new connection with the service's defaults (the address's own settings win);
    // check its status.
    static PGconn* ConnectTo(const std::string& url);

    // Waits a moment for a free connection and opens it when needed.
    Lease Acquire();

    // Remembers the failure for LastError(); the message of the connection when given.
    void NoteError(PGconn* connection, const std::string& what);
    std::string LastError() const;

private:
    bool Connect(std::size_t slot);
    void Release(std::size_t slot);

    const std::string url;
    const std::vector<Prepared> statements;
    std::vector<PGconn*> connections;
    std::vector<std::size_t> idle;
    std::chrono::steady_clock::time_point nextAttempt;
    bool away = false;     // the last connect failed
    bool probing = false;  // a call is trying the server again
    std::string lastError;
    mutable std::mutex mutex;
    std::condition_variable released;
};

}  // namespace dh::service
