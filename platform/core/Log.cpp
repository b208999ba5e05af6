/*
 * Sends each message to one place: the innermost live capture if there is one, otherwise stderr.
 * The captures form a linked stack through `outer`, with its top in `activeCapture`.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace dh {
namespace {

LogCapture* activeCapture = nullptr;
LogLevel printLevel = LogLevel::Info;

const char* LevelTag(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    if (activeCapture) {
        activeCapture->messages.push_back({level, std::string(text)});
        return;
    }
    // Tested after the capture branch, so the print level filters stderr only. It relies on
    // LogLevel being declared from least to most severe.
    if (level < printLevel) return;
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
}

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

LogCapture::LogCapture() : outer(activeCapture) { activeCapture = this; }
// Restores the enclosing capture, which is right only if captures end in the reverse order of
// their creation, as locals do.
LogCapture::~LogCapture() { activeCapture = outer; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& m : messages)
        if (m.level == level && m.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts messages, not occurrences: a message holding `text` twice adds one.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& m : messages)
        if (m.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace dh
