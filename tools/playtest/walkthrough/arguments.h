#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quandrel::playtest {

// The words of a line, taken from the left. Options such as `hold=2` may stand anywhere.
// Everything here throws Failure.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string>& words);

  bool Empty() const { return _words.empty(); }
  bool NextIsNumber() const;
  bool TakeIf(std::string_view word);
  std::string Word();
  float Number();
  std::optional<std::string> Option(const std::string& name);
  std::optional<float> NumberOption(const std::string& name);
  // Fails if anything has not been taken.
  void End() const;

 private:
  std::deque<std::string> _words;
  std::map<std::string, std::string> _options;
};

}  // namespace quandrel::playtest
