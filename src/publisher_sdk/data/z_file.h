#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace quandrel::publisher {

// A text file under "data" in the persistent data folder. A write that fails leaves the old file,
// and is a warning once until one succeeds.
class ZFile {
 public:
  // ".txt" is added to a name that lacks it.
  explicit ZFile(std::string_view fileName);

  // Empty while no Client runs; such a file loads and saves nothing.
  const std::string& GetFilePath() const { return _path; }

  std::optional<std::string> Load() const;
  void Save(std::string_view text) const;
  void Append(std::string_view text) const;
  void Delete() const;  // throws on failure

 private:
  std::string _path;
  mutable std::atomic<bool> _warned = false;
};

}  // namespace quandrel::publisher
