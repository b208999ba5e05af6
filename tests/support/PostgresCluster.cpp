/*
 * Runs throw-away PostgreSQL servers for tests by calling the server's own command-line programs,
 * and talks to them through libpq. Start makes a temporary folder, fills it with initdb and starts
 * the server with pg_ctl; starting, pausing, resuming and removing all pass through Server and
 * RunTool, which forks the program and collects its output. The folder and port are the shared
 * state: Save writes them to a file, and Load takes them up in another process without ownership,
 * so that process's destructor leaves the server alone. SharedDatabase prefers such a saved
 * cluster and starts its own when that one gives no database.
 */
#include "tests/support/PostgresCluster.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

namespace dh::test {
namespace {

namespace fs = std::filesystem;

// Debian keeps the server's programs in a folder per major version, off the PATH.
std::string Program(const char* name) {
    // A candidate is /usr/lib/postgresql/VERSION/bin/NAME, so two steps up from best lead back to
    // its version folder. Versions are compared as numbers: 15 beats 9, which an order by text
    // would reverse.
    fs::path best;
    std::error_code ignored;
    for (const fs::directory_entry& version : fs::directory_iterator("/usr/lib/postgresql", ignored)) {
        const fs::path candidate = version.path() / "bin" / name;
        if (fs::exists(candidate, ignored) &&
            (best.empty() || std::atoi(version.path().filename().c_str()) >
                                 std::atoi(best.parent_path().parent_path().filename().c_str())))
            best = candidate;
    }
    // A bare name is still usable, since execvp in RunTool looks it up on the PATH.
    return best.empty() ? name : best.string();
}

// The server refuses to run as root, so then its programs run as this user.
const passwd* Unprivileged() { return geteuid() == 0 ? getpwnam("nobody") : nullptr; }

// Every tool appends to the same log, so the last 2000 bytes are the ones about the latest
// failure. A file that cannot be read gives an empty text.
std::string Tail(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

// Runs a server program to its end in `folder`, its output appended to folder/tools.log.
bool RunTool(std::vector<std::string> args, const fs::path& folder, std::string& error) {
    // Null has two meanings here: not running as root, or root without a user to switch to. Only
    // the second is an error.
    const passwd* user = Unprivileged();
    if (geteuid() == 0 && !user) {
        error = "running as root and there is no user \"nobody\" to run PostgreSQL as";
        return false;
    }
    if (user) args.insert(args.begin(), {"runuser", "-u", user->pw_name, "--"});
    // argv borrows the strings of args, so args must stay unchanged from here on. The closing null
    // is what ends the list for execvp.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string log = (folder / "tools.log").string();
    const pid_t child = fork();
    // The child leaves through _exit, so it neither flushes the stdio buffers copied from the test
    // nor runs the test's exit handlers. The codes 126 and 127 follow the shell, and the parent
    // treats anything but 0 as a failure.
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        if (chdir(folder.c_str()) != 0) _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // The runuser prefix is four words long, so with it the program's own name sits at index 4
        // instead of 0.
        error = args[user ? 4 : 0] + " failed; its output:\n" + Tail(folder / "tools.log");
        return false;
    }
    return true;
}

// Binding to port 0 lets the kernel pick a free port, and getsockname reads which one it was. The
// probe has to be closed before the server can take that port. Returns 0 when no port could be
// had.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(probe);
    return port;
}

}  // namespace

PostgresCluster::~PostgresCluster() {
    if (owned) Remove();
}

bool PostgresCluster::Start(std::string& error, bool syncing) {
    durable = syncing;
    std::string pattern = (fs::temp_directory_path() / "deadhall-postgres-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary folder for PostgreSQL";
        return false;
    }
    folder = pattern;
    // Set as soon as the folder exists, so that when a later step fails the destructor still
    // removes what was made.
    owned = true;
    // mkdtemp gives the folder to the caller alone, so a server run as another user could not
    // enter it without this change of owner.
    if (const passwd* user = Unprivileged(); user && chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) {
        error = "cannot hand " + folder.string() + " to " + user->pw_name;
        return false;
    }
    // The user name and the "trust" login are what let Url name deadhall without a password.
    if (!RunTool({Program("initdb"), "-D", (folder / "data").string(), "-U", "deadhall", "-A", "trust", "-E", "UTF8",
                  "--locale=C", "--no-sync"},
                 folder, error))
        return false;
    // Another process may take the free port between the probe and the start.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt probes for a new port. A failed attempt leaves its text in error even when
        // a later one succeeds, so callers go by the returned value.
        port = FreePort();
        if (Server("start", error)) return true;
    }
    return false;
}

// The action is either "start" or one of pg_ctl's stop modes ("fast", "immediate"), which is
// passed on as the value of -m.
bool PostgresCluster::Server(const char* action, std::string& error) const {
    if (std::string(action) == "start") {
        // Without syncing a test cluster survives anything but a crash of the machine.
        const std::string options = "-p " + std::to_string(port) + " -k " + folder.string() +
                                    " -c listen_addresses=127.0.0.1 -c max_connections=300" +
                                    (durable ? "" : " -c fsync=off -c full_page_writes=off");
        // With -w the call returns only when the server is ready or 30 seconds have passed, so a
        // true result means that clients can connect.
        return RunTool({Program("pg_ctl"), "-D", (folder / "data").string(), "-l", (folder / "server.log").string(),
                        "-w", "-t", "30", "-o", options, "start"},
                       folder, error);
    }
    // Stopped at once, as a crash or a pulled cable would: committed work must survive.
    return RunTool({Program("pg_ctl"), "-D", (folder / "data").string(), "-w", "-m", action, "stop"}, folder, error);
}

bool PostgresCluster::Pause(std::string& error) { return Server("immediate", error); }

bool PostgresCluster::Resume(std::string& error) { return Server("start", error); }

// Ownership is not checked, so a cluster taken up by Load can be removed too. The server is
// stopped first because pg_ctl finds it through the data folder, and a failed stop is ignored so
// that an already stopped cluster still loses its folder. The cleared path turns a second call
// into a no-op.
void PostgresCluster::Remove() {
    if (folder.empty()) return;
    std::string ignored;
    Server("fast", ignored);
    std::error_code kept;
    fs::remove_all(folder, kept);
    folder.clear();
    owned = false;
}

// The first line of postmaster.pid is the main server process, and the others are found as its
// direct children. Without a readable pid, as after a clean stop, nothing is signalled and the
// result is false.
bool PostgresCluster::Freeze(bool frozen) const {
    std::ifstream pidFile(folder / "data" / "postmaster.pid");
    pid_t server = 0;
    if (!(pidFile >> server) || server <= 0) return false;
    std::vector<pid_t> processes;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ignored)) {
        // /proc/PID/stat: "pid (name) state ppid ..."; the name may hold spaces.
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Searching from the end finds the bracket that closes the name even when the name holds
        // one itself. From "42 (postgres) S 40 ..." the rest is " S 40 ...", so the parent is 40.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == server)
            processes.push_back(std::atoi(entry.path().filename().c_str()));
    }
    processes.push_back(server);
    bool ok = true;
    // kill stands before "&& ok" so that one failure does not keep the remaining processes from
    // getting the signal.
    for (const pid_t process : processes) ok = kill(process, frozen ? SIGSTOP : SIGCONT) == 0 && ok;
    return ok;
}

std::string PostgresCluster::Url(const std::string& database) const {
    return "postgresql://deadhall@127.0.0.1:" + std::to_string(port) + "/" + database;
}

// The process id and the counter keep names apart between test processes and between calls:
// test_1234_0, then test_1234_1. The connection goes to "postgres", a database initdb always
// creates. When connecting fails, PQexec returns null, whose status is an error, so that case ends
// in the same message.
std::string PostgresCluster::NewDatabase(std::string& error) const {
    static std::atomic<int> made = 0;
    const std::string name = "test_" + std::to_string(getpid()) + "_" + std::to_string(made++);
    PGconn* connection = PQconnectdb(Url("postgres").c_str());
    PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok) error = "cannot create a database on " + Url("postgres") + ": " + PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    return ok ? Url(name) : "";
}

bool PostgresCluster::Save(const fs::path& file) const {
    std::ofstream out(file);
    out << port << "\n" << folder.string() << "\n" << durable << "\n";
    return static_cast<bool>(out);
}

// Reads the three lines in the order Save wrote them; a missing third line counts as not durable.
// Success only means that the file was readable, not that a server answers.
bool PostgresCluster::Load(const fs::path& file) {
    std::ifstream in(file);
    std::string where;
    if (!(in >> port) || !(in >> where)) return false;
    folder = where;
    if (!(in >> durable)) durable = false;
    owned = false;
    return true;
}

std::string SharedDatabase(std::string& error) {
    static std::mutex guard;
    static PostgresCluster cluster;
    static bool ready = false;
    std::lock_guard lock(guard);
    if (!ready) {
        // The fixture's cluster when it runs and answers; else one for this process.
        std::string ignored;
        ready = cluster.Load(DEADHALL_TEST_POSTGRES_STATE);
        if (ready) {
            // Creating the database doubles as the check that the saved cluster is alive, so the
            // first one made is returned directly. Later calls skip this block and go straight to
            // NewDatabase.
            const std::string url = cluster.NewDatabase(ignored);
            if (!url.empty()) return url;
            ready = false;
        }
        ready = cluster.Start(error);
        if (!ready) return "";
    }
    return cluster.NewDatabase(error);
}

std::string TestStoreDatabase(std::string& error) {
    const char* store = std::getenv("DEADHALL_TEST_STORE");
    if (!store || std::string(store) != "postgresql") return "";
    return SharedDatabase(error);
}

}  // namespace dh::test
