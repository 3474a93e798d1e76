/*
 * Builds a version 4 UUID from four 32-bit draws of the system's random device.
 */
#include "platform/uuid.h"

#include <fmt/core.h>

#include <cstdint>
#include <random>

namespace quandrel {

std::string NewUuid() {
  std::random_device source;
  const uint32_t a = source(), b = source(), c = source(), d = source();
  // c >> 18 leaves 14 bits and 0x8000 sets the variant above them, so that group runs from 8000 to
  // bfff.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xfff,
                     0x8000 | (c >> 18), c & 0xffff, d);
}

}  // namespace quandrel
