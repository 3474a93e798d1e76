/*
 * Takes the words of a step in order and checks them as numbers or glides. Number and Numbers both
 * go through Word, which moves `_rest` on by one, so the order of calls must match the order in
 * the recipe.
 */
#include "bake/sound/arguments.h"

#include <utility>

namespace quandrel::bake {
namespace {

float NumberIn(std::string_view text, float low, float high) {
  const auto number = ParseFloat(text);
  if (!number || *number < low || *number > high) {
    throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", text, low, high));
  }
  return *number;
}

}  // namespace

void Arguments::ExpectEnd() const {
  if (HasMore()) throw std::invalid_argument(fmt::format("'{}' is one word too many", _rest[0]));
}

const std::string& Arguments::Word() {
  if (!HasMore()) throw std::invalid_argument("an argument is missing");
  // The string still belongs to the Step, which must outlive this reference.
  return std::exchange(_rest, _rest.subspan(1)).front();
}

std::span<const std::string> Arguments::Rest() { return std::exchange(_rest, {}); }

float Arguments::Number(float low, float high) { return NumberIn(Word(), low, high); }

Glide Arguments::Numbers(float low, float high) {
  Glide glide;
  for (std::string_view point : Split(Word(), '>')) {
    glide.points.push_back(NumberIn(point, low, high));
  }
  return glide;
}

}  // namespace quandrel::bake
