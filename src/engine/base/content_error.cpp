/*
 * Makes errors that name a content file and line.
 */
#include "engine/base/content_error.h"

#include <fmt/core.h>

#include <mutex>
#include <set>

namespace quandrel {

SourceLine SourceLine::At(std::string_view file, int line) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> names;
  const std::lock_guard lock(mutex);
  // Elements of a std::set do not move, so the view stays valid as more names are added.
  return {*names.emplace(file).first, line};
}

ContentError::ContentError(SourceLine where, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, problem)) {}

}  // namespace quandrel
