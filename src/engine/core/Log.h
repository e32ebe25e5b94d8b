#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

namespace solvarra {

enum class LogLevel { Warning, Error };

/// The log goes to standard error. A line names its origin: "Class:: Method - what is wrong.".
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Arguments>
void Warning(std::string_view pattern, const Arguments&... arguments) {
    Write(LogLevel::Warning, Format(pattern, arguments...));
}

template <class... Arguments>
void Error(std::string_view pattern, const Arguments&... arguments) {
    Write(LogLevel::Error, Format(pattern, arguments...));
}

}  // namespace Log

/// While one lives, the log goes to it instead; of several, to the newest.
class LogRecorder {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// What was logged since the last taking.
    std::vector<Entry> Take();
    std::vector<std::string> TakeLines();

private:
    friend void Log::Write(LogLevel level, std::string_view line);

    std::vector<Entry> m_entries;
};

}  // namespace solvarra
