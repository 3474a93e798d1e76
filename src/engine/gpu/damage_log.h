#pragma once

#include <chrono>
#include <map>
#include <span>
#include <string>

#include "engine/gpu/damage.h"

namespace quandrel {

class Graphic;

// With QUANDREL_DEBUG set, tells once a second how many frames were drawn, how many pixels they
// drew, and which graphics changed most, to find what keeps a still screen busy.
class DamageLog {
 public:
  DamageLog();

  void Add(const DrawList& next, const Damage& damage, std::span<const Rect> drawn);

 private:
  void Tell();

  bool _on;
  std::chrono::steady_clock::time_point _since;
  int _frames = 0;
  double _pixels = 0;
  struct Change {
    std::string name;   // taken when first seen, as the graphic may go before it is told
    double pixels = 0;  // of its changed shapes
    int frames = 0;
    int64_t lastFrame = -1;
  };
  int64_t _frame = 0;
  std::map<const Graphic*, Change> _byGraphic;
};

}  // namespace quandrel
