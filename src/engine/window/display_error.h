#pragma once

#include <stdexcept>

namespace quandrel {

// This machine cannot show the game: it has no display, or no OpenGL ES 3.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quandrel
