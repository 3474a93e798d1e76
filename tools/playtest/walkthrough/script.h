#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/content_error.h"

namespace quandrel::playtest {

// A line of a walkthrough and, for one that opens a block, the lines up to its `end`.
struct Statement {
  SourceLine where;
  std::vector<std::string> words;
  std::vector<Statement> body;
  std::vector<Statement> otherwise;  // after `else`
};

using Script = std::vector<Statement>;

// Both throw ContentError.
Script ParseScript(std::string_view text, std::string_view fileName);
Script LoadScript(const std::string& path);

}  // namespace quandrel::playtest
