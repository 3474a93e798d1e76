#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quandrel {

// A line of a content file. The file's name lives as long as the program.
struct SourceLine {
  std::string_view file;
  int line = 0;

  static SourceLine At(std::string_view file, int line);
};

// Something wrong in a content file. what() reads "file:line: problem".
class ContentError : public std::runtime_error {
 public:
  ContentError(SourceLine where, std::string_view problem);
  // Several problems, already a line each.
  explicit ContentError(const std::string& report) : std::runtime_error(report) {}
};

}  // namespace quandrel
