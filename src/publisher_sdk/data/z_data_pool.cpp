#include "publisher_sdk/data/z_data_pool.h"

#include <tuple>

#include "platform/safe_file.h"

namespace quandrel::publisher {
namespace {

using Texts = std::map<std::string, std::string>;

Texts LoadTexts(const ZFile& file) {
  const std::optional<std::string> contents = file.Load();
  if (!contents) return {};
  try {
    Texts texts;
    for (const auto& [key, value] : JsonUtil::FromJson<Json::object_t>(*contents)) {
      if (!value.is_null()) texts[key] = value.get<std::string>();
    }
    return texts;
  } catch (const std::exception&) {
    std::ignore = SetAside(file.GetFilePath());
    return {};
  }
}

}  // namespace

ZDataPool::ZDataPool() : _cache(LoadTexts(_file)) {}

void ZDataPool::SaveData() const { _file.Save(JsonUtil::ToJson(_cache.Snapshot())); }

}  // namespace quandrel::publisher
