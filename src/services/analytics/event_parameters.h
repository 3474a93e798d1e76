#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace quandrel {

// A named value of an event. It travels as text, and analytics works out its type from that.
struct EventParameter {
  template <class T>
  EventParameter(std::string name, const T& value)
      : key(std::move(name)), text(fmt::format("{}", value)) {}

  std::string key;
  std::string text;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace quandrel
