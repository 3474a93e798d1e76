#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"

namespace quandrel::publisher {

struct ZSdkException : std::runtime_error {
  using runtime_error::runtime_error;
};

inline std::string MessageOf(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    return exception.what();
  }
  return {};
}

// The client never troubles the game with its failures: they show only in the debug log.
template <class Work>
void Swallowing(Work&& work) {
  try {
    work();
  } catch (const std::exception& exception) {
    LogDebug("publisher client: {}", exception.what());
  }
}

}  // namespace quandrel::publisher
