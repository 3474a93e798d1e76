/*
 * Sorts the words of a line into a queue and a map of options, which callers then use up piece by
 * piece. End closes the reading: what is still there was not asked for, so it fails the line.
 */
#include "playtest/walkthrough/arguments.h"

#include "playtest/session/session.h"

namespace quandrel::playtest {
namespace {

float ToNumber(const std::string& word) {
  const auto number = ParseFloat(word);
  if (!number) throw Failure(fmt::format("'{}' is not a number", word));
  return *number;
}

}  // namespace

Arguments::Arguments(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    const size_t equals = word.find('=');
    // The `=` must come before any `[` or space: `hold=2` is an option, while `door[text=Hi]` and
    // a quoted `a b=c` stay words. Without a `=`, find gives npos, which is less than nothing, so
    // the word stays one too.
    if (equals < word.find_first_of("[ ")) {
      _options[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      _words.push_back(word);
    }
  }
}

bool Arguments::NextIsNumber() const { return !Empty() && ParseFloat(_words.front()); }

bool Arguments::TakeIf(std::string_view word) {
  if (Empty() || _words.front() != word) return false;
  _words.pop_front();
  return true;
}

std::string Arguments::Word() {
  if (Empty()) throw Failure("the line ends too soon");
  std::string word = std::move(_words.front());
  _words.pop_front();
  return word;
}

float Arguments::Number() { return ToNumber(Word()); }

std::optional<std::string> Arguments::Option(const std::string& name) {
  // Taken out and not just read, so that End finds only the options that nobody asked for.
  auto entry = _options.extract(name);
  return entry ? std::optional(entry.mapped()) : std::nullopt;
}

std::optional<float> Arguments::NumberOption(const std::string& name) {
  const auto text = Option(name);
  return text ? std::optional(ToNumber(*text)) : std::nullopt;
}

void Arguments::End() const {
  if (!Empty()) throw Failure(fmt::format("'{}' is not expected here", _words.front()));
  if (!_options.empty())
    throw Failure(fmt::format("there is no option '{}'", _options.begin()->first));
}

}  // namespace quandrel::playtest
