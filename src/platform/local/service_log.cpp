/*
 * Builds each record as one line of JSON before taking the lock, then appends it, first moving a
 * full file aside.
 */
#include "platform/local/service_log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/clock.h"

namespace quandrel {

void ServiceLog::Write(std::string_view service, std::string_view kind, std::string_view name,
                       const AnalyticsParameters& parameters) {
  if (_path.empty()) return;
  nlohmann::ordered_json record{
      {"time", Clock::UnixMillis()}, {"service", service}, {"kind", kind}};
  if (!name.empty()) record["name"] = name;
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { record["params"][parameter.first] = value; },
               parameter.second);
  }
  const std::string line =
      record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (line.size() > _fileLimit) return;

  const std::lock_guard lock(_mutex);
  std::error_code error;
  const auto size = std::filesystem::file_size(_path, error);
  // With a limit of 1000, a file of 900 bytes takes a line of 100 but is moved aside before one of
  // 101. A file that doesn't exist yet sets the error and skips this.
  if (!error && size + line.size() > _fileLimit) {
    std::filesystem::rename(_path, _path + ".1", error);
    if (error) return;
  }
  std::ofstream(_path, std::ios::app) << line;
}

}  // namespace quandrel
