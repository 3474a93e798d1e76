#include "bake/hash.h"

#include <fmt/core.h>

namespace quandrel::bake {

Hash& Hash::Add(std::string_view bytes) {
  constexpr uint64_t kFnvPrime = 0x100000001b3;
  for (const unsigned char byte : bytes) _state = (_state ^ byte) * kFnvPrime;
  // The length keeps "ab" + "c" apart from "a" + "bc".
  _state = (_state ^ bytes.size()) * kFnvPrime;
  return *this;
}

std::string Hash::Hex() const { return fmt::format("{:016x}", _state); }

}  // namespace quandrel::bake
