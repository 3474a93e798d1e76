#pragma once

#include <optional>
#include <vector>

namespace quandrel {

// Packs rectangles into a square, each as low as it will go.
class Skyline {
 public:
  struct Spot {
    int x;
    int y;
  };

  explicit Skyline(int side) : _side(side), _steps{{0, 0}} {}

  std::optional<Spot> Place(int width, int height);

 private:
  int _side;
  std::vector<Spot> _steps;  // from left to right; each is level up to the next
};

}  // namespace quandrel
