#include "tools/service/PostgresPool.h"

#include <libpq-fe.h>

#include <utility>

namespace dh::service {
namespace {

using Clock = std::chrono::steady_clock;

// How long a call waits for a busy pool, and how long after a failed connect the next
// is tried: both short, so a call fails fast while the server is away.
constexpr std::chrono::milliseconds WaitForIdle{2000};
constexpr std::chrono::milliseconds RetryPause{250};

}  // namespace

PostgresPool::PostgresPool(std::string address, std::size_t size, std::vector<Prepared> prepared)
    : url(std::move(address)), statements(std::move(prepared)), connections(size, nullptr) {
    for (std::size_t slot = 0; slot < size; ++slot) idle.push_back(slot);
}

PostgresPool::~PostgresPool() {
    for (PGconn* connection : connections) PQfinish(connection);
}

PostgresPool::Lease::Lease(Lease&& other) noexcept : pool(std::exchange(other.pool, nullptr)), slot(other.slot) {}

PostgresPool::Lease::~Lease() {
    if (pool) pool->Release(slot);
}

PGconn* PostgresPool::Lease::Connection() const { return pool->connections[slot]; }

PostgresPool::Lease PostgresPool::Acquire() {
    std::unique_lock lock(mutex);
    if (!released.wait_for(lock, WaitForIdle, [this] { return !idle.empty(); })) {
        lastError = "every database connection stayed busy";
        return {};
    }
    const std::size_t slot = idle.back();
    idle.pop_back();
    if (connections[slot] && PQstatus(connections[slot]) == CONNECTION_OK) return {this, slot};
    // While the server is away one call at a time tries it again, after a pause.
    if (away && (probing || Clock::now() < nextAttempt)) {
        idle.push_back(slot);
        return {};
    }
    const bool probe = away;
    probing = probing || probe;
    lock.unlock();
    const bool connected = Connect(slot);
    lock.lock();
    if (probe) probing = false;
    away = !connected;
    if (connected) return {this, slot};
    nextAttempt = Clock::now() + RetryPause;
    idle.push_back(slot);
    released.notify_one();
    return {};
}

PGconn* PostgresPool::ConnectTo(const std::string& url) {
    // The address comes last so that its own settings win over these defaults. A server
    // whose network is gone shows as a failed send or a silent keep-alive within seconds.
    const char* const keys[] = {"connect_timeout",  "application_name", "keepalives_idle", "keepalives_interval",
                                "keepalives_count", "tcp_user_timeout", "dbname",          nullptr};
    const char* const values[] = {"2", "deadhall-service", "5", "2", "2", "5000", url.c_str(), nullptr};
    return PQconnectdbParams(keys, values, 1);
}

bool PostgresPool::Connect(std::size_t slot) {
    PQfinish(std::exchange(connections[slot], nullptr));
    PGconn* connection = ConnectTo(url);
    bool ok = PQstatus(connection) == CONNECTION_OK;
    if (ok) {
        // A stuck query must not hold a connection for long.
        const std::string limit = "SET statement_timeout = " + std::to_string(AnswerLimit.count() * 1000);
        PGresult* set = PQexec(connection, limit.c_str());
        ok = PQresultStatus(set) == PGRES_COMMAND_OK;
        PQclear(set);
    }
    for (const Prepared& statement : statements) {
        if (!ok) break;
        PGresult* result = PQprepare(connection, statement.name, statement.sql, 0, nullptr);
        ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
    }
    if (!ok) {
        NoteError(connection, "cannot connect to the database");
        PQfinish(connection);
        return false;
    }
    connections[slot] = connection;
    return true;
}

void PostgresPool::Release(std::size_t slot) {
    std::lock_guard lock(mutex);
    // A connection that broke, or was left inside a transaction, is closed now and
    // opened again on its next use.
    if (connections[slot] &&
        (PQstatus(connections[slot]) != CONNECTION_OK || PQtransactionStatus(connections[slot]) != PQTRANS_IDLE))
        PQfinish(std::exchange(connections[slot], nullptr));
    idle.push_back(slot);
    released.notify_one();
}

void PostgresPool::NoteError(PGconn* connection, const std::string& what) {
    std::string message = what;
    if (connection) message += ": " + std::string(PQerrorMessage(connection));
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    std::lock_guard lock(mutex);
    lastError = std::move(message);
}

std::string PostgresPool::LastError() const {
    std::lock_guard lock(mutex);
    return lastError;
}

}  // namespace dh::service
