/*
 * Sends each log line either to standard error or to the recorder made last among those alive,
 * never to both.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace solvarra {
namespace {

std::vector<LogRecorder*>& Recorders() {
    // Made on first use, so that logging also works while other static objects are being built.
    static std::vector<LogRecorder*> recorders;
    return recorders;
}

spdlog::logger& StandardError() {
    static spdlog::logger logger = [] {
        spdlog::logger made("solvarra", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%T %l: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (Recorders().empty()) {
        StandardError().log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::warn, line);
    } else {
        Recorders().back()->m_entries.push_back({level, std::string(line)});
    }
}

LogRecorder::LogRecorder() {
    Recorders().push_back(this);
}

LogRecorder::~LogRecorder() {
    // Erased by value, so recorders may go in another order than they came.
    std::erase(Recorders(), this);
}

std::vector<LogRecorder::Entry> LogRecorder::Take() {
    // Leaves the recorder empty, so each entry is handed out once.
    return std::exchange(m_entries, {});
}

std::vector<std::string> LogRecorder::TakeLines() {
    std::vector<std::string> lines;
    for (Entry& entry : Take()) lines.push_back(std::move(entry.text));
    return lines;
}

}  // namespace solvarra
