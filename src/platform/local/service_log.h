#pragma once

#include <mutex>

#include "platform/sdk/analytics_sdk.h"

namespace quandrel {

// Where the stand-ins put what a real service would send away: a JSON object to a line. When the
// file is full it becomes "<path>.1", so the two together never hold more than twice the limit.
class ServiceLog {
 public:
  static constexpr size_t kFileLimit = 512 * 1024;

  // With no path, nothing is kept.
  explicit ServiceLog(std::string path, size_t fileLimit = kFileLimit)
      : _path(std::move(path)), _fileLimit(fileLimit) {}

  // Any thread. A line that cannot be written is dropped: this is the place where errors go.
  void Write(std::string_view service, std::string_view kind, std::string_view name = {},
             const AnalyticsParameters& parameters = {});

 private:
  std::string _path;
  size_t _fileLimit;
  std::mutex _mutex;
};

}  // namespace quandrel
