#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quandrel::bake {

// A fingerprint of everything that a result depends on: Hash().Add("tune 1").Add(text).
class Hash {
 public:
  Hash& Add(std::string_view bytes);
  std::string Hex() const;

 private:
  uint64_t _state = 0xcbf29ce484222325;
};

}  // namespace quandrel::bake
