#pragma once

#include <string>

namespace quandrel::publisher {

// Forty lower-case hexadecimal digits. For naming a device, not for security.
std::string Sha1Hex(std::string bytes);

}  // namespace quandrel::publisher
