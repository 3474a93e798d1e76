#include "publisher_sdk/data/z_data_pool.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/base/log.h"
#include "platform/json_limits.h"
#include "platform/safe_file.h"

namespace quandrel::publisher {
namespace {

using Texts = std::map<std::string, std::string>;

// Each member's value is the JSON text of the stored value, written as a string. A value that
// another writer or a hand left as plain JSON is taken as its text, so that nothing readable is
// lost. A file that is not an object of such members is set aside whole.
Texts LoadTexts(const ZFile& file) {
  const std::string& path = file.GetFilePath();
  if (path.empty()) return {};
  RemoveDrafts(path);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  // Parsed into a sorted map, which takes each member in log time.
  const nlohmann::json root = WithinJsonFileSize(path)
                                  ? ParseWithinLimits<nlohmann::json>(file.Load().value_or(""))
                                  : nlohmann::json(nlohmann::json::value_t::discarded);
  if (!root.is_object()) {
    LogWarning("{} can't be read: it is set aside, and the client starts afresh", path);
    std::ignore = SetAside(path);
    return {};
  }
  Texts texts;
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      texts[key] = value.get<std::string>();
    } else if (!value.is_null()) {
      texts[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }
  return texts;
}

}  // namespace

ZDataPool::ZDataPool() : _cache(LoadTexts(_file)) {}

void ZDataPool::SaveData() const {
  const nlohmann::json texts(_cache.Snapshot());
  _file.Save(texts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string ZDataPool::CopyAside(const std::string& key) {
  const auto held = Lock(key);
  const std::optional<std::string> text = _cache.Get(key);
  if (!text) return {};
  std::string aside = key + "_unreadable";
  for (int number = 2; HasKey(aside); ++number)
    aside = fmt::format("{}_unreadable_{}", key, number);
  _cache.Add(aside, *text);
  return aside;
}

}  // namespace quandrel::publisher
