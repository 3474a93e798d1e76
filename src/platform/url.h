#pragma once

#include <optional>
#include <string>

namespace quandrel {

// Where an address leads, as the HTTP library itself reads it.
struct Origin {
  std::string scheme, host, port;

  static std::optional<Origin> Of(const std::string& url);
  bool IsLoopback() const;
  bool operator==(const Origin&) const = default;
};

}  // namespace quandrel
