/*
 * Writes log lines to standard error and hands them to the registered listeners, with one mutex
 * over both the output and the list.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace quandrel {
namespace {

std::mutex logMutex;
std::vector<const LogListener::Callback*> listeners;

const char* Prefix(LogSeverity severity) {
  switch (severity) {
    case LogSeverity::Warning: return "warning";
    case LogSeverity::Error: return "error";
    default: return "debug";
  }
}

}  // namespace

void Log(LogSeverity severity, std::string_view message) {
  static const bool showDebug = std::getenv("QUANDREL_DEBUG") != nullptr;
  // Held while the callbacks run, so a listener that logs would lock the mutex twice on one
  // thread.
  const std::lock_guard lock(logMutex);
  if (severity != LogSeverity::Debug || showDebug) {
    std::fputs(fmt::format("{}: {}\n", Prefix(severity), message).c_str(), stderr);
  }
  // Debug lines reach listeners even when they are not printed.
  for (const auto* listener : listeners) (*listener)(severity, message);
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
  const std::lock_guard lock(logMutex);
  // The address stays valid because a listener cannot be copied or moved.
  listeners.push_back(&_callback);
}

LogListener::~LogListener() {
  const std::lock_guard lock(logMutex);
  std::erase(listeners, &_callback);
}

}  // namespace quandrel
