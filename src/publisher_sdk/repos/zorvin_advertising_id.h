#pragma once

#include <string>

namespace quandrel::publisher {

class ZorvinAdvertisingId {
 public:
  // The platform's advertising id as last known; empty until one is.
  static std::string Value();
  // Asks the platform again. Main thread only.
  static void Refresh();
};

}  // namespace quandrel::publisher
