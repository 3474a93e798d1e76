#pragma once

#include <fmt/core.h>

#include <random>
#include <string>
#include <vector>

namespace quandrel {

// Ways in which a saved file comes back damaged: cut short by a crash, with bits flipped by a bad
// disk, with a value of the wrong type or nested without end by a hand or another writer, or
// larger than anything the game writes. The same seed gives the same damage.
class Damage {
 public:
  explicit Damage(unsigned seed) : _random(seed) {}

  int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(_random); }
  template <class T>
  const T& OneOf(const std::vector<T>& choices) {
    return choices[Below(static_cast<int>(choices.size()))];
  }

  std::string Truncated(const std::string& text) { return text.substr(0, Below(text.size())); }

  std::string Flipped(std::string text) {
    for (int flips = 1 + Below(3); flips > 0; --flips) {
      text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
    }
    return text;
  }

  // Sound JSON of a type or range that has no place there.
  std::string WrongValue() {
    static const std::vector<std::string> kValues = {
        "null",  "1.5",         "-1", "2147483648", "18446744073709551615", "1e300", "true",
        "\"7\"", "\"\\u00e9\"", "{}", "[1]",        "{\"a\":[{}]}"};
    return OneOf(kValues);
  }

  std::string Deep() {
    const int depth = OneOf(std::vector{63, 64, 65, 1'000, 100'000});
    return std::string(depth, '[') + std::string(depth, ']');
  }

  // Replaces the value after `key` (the text `"key":`) with `value`.
  static std::string Replaced(std::string text, const std::string& key, const std::string& value) {
    const size_t start = text.find(key);
    if (start == std::string::npos) return text;
    const size_t from = start + key.size();
    const size_t end = text.find_first_of(",}", from);
    return text.replace(from, end - from, value);
  }

 private:
  std::mt19937 _random;
};

}  // namespace quandrel
