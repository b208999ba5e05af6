#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

enum class LogLevel { Info, Warning, Error };

struct LogMessage {
    LogLevel level;
    std::string text;
};

// The process-wide log. Messages go to stderr unless a capture is active; tests capture
// them to assert on the exact texts the game writes.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Messages below this level are not printed (they are still captured).
    static void SetPrintLevel(LogLevel level);
};

// While alive, records every message instead of printing it. Captures nest; the
// innermost one receives the messages.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return messages; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { messages.clear(); }

private:
    friend class Log;
    std::vector<LogMessage> messages;
    LogCapture* outer;
};

}  // namespace dh
