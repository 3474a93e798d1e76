#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace quandrel {

enum class LogSeverity { Debug, Warning, Error };

// Safe on any thread. Warnings and errors go to standard error; so do debug lines when the
// environment variable QUANDREL_DEBUG is set. An error means a fault in the game or its content,
// and fails a playtest; trouble from outside (network, disk) is a warning.
void Log(LogSeverity severity, std::string_view message);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogSeverity::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogSeverity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogSeverity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Hears every log line for as long as it lives, on the thread that logged it. It must not log.
class LogListener {
 public:
  using Callback = std::function<void(LogSeverity, std::string_view)>;

  explicit LogListener(Callback callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Callback _callback;
};

}  // namespace quandrel
