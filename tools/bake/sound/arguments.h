/*
 * Walks over the arguments of one step, handing them out as words, ranged numbers, glides or enum
 * values. It holds only a view, so the Step must outlive it. A caller reads what it needs, then
 * uses ExpectEnd to refuse leftovers.
 */
#pragma once

#include <fmt/core.h>

#include <span>
#include <stdexcept>

#include "bake/sound/recipe.h"
#include "bake/sound/samples.h"
#include "engine/base/enum.h"

namespace quandrel::bake {

// Reads a step's arguments in turn. A missing, surplus or wrong one is std::invalid_argument.
class Arguments {
 public:
  // Word 0 is the step's own name, so a step must not be empty.
  explicit Arguments(const Step& step) : _rest(std::span(step).subspan(1)) {}

  bool HasMore() const { return !_rest.empty(); }
  void ExpectEnd() const;

  const std::string& Word();
  std::span<const std::string> Rest();
  float Number(float low, float high);
  // Never zero, so filters can divide by it.
  float Seconds() { return Number(0.001f, 20); }
  Glide Numbers(float low, float high);  // "300" or "300>900>400"
  Glide Hertz() { return Numbers(0.1f, 16000); }

  template <NamedEnum T>
  T Choice() {
    const std::string& word = Word();
    if (const auto choice = ParseEnum<T>(word)) return *choice;
    std::string known;
    for (T value : ValuesOf<T>()) known += " " + ToLower(NameOf(value));
    throw std::invalid_argument(fmt::format("'{}' is not one of:{}", word, known));
  }

 private:
  std::span<const std::string> _rest;
};

}  // namespace quandrel::bake
