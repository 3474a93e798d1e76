#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

// The game's one random generator, for the main thread. A seed fixes a whole run.
namespace quandrel::Random {

void Seed(uint64_t seed);
// From `first` up to but not including `end`; `first` when that leaves no choice.
int Int(int first, int end);
float Float(float min = 0, float max = 1);

template <class List>
auto& Pick(List&& list) {
  if (std::empty(list)) throw std::out_of_range("picked from an empty list");
  return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
  for (int n = static_cast<int>(std::size(list)); n > 1; --n)
    std::swap(list[Int(0, n)], list[n - 1]);
}

}  // namespace quandrel::Random
