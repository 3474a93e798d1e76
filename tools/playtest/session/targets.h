// Whether what a level asks the player to touch is large enough, clear of the screen's edges and
// bars, and apart from the rest.
#pragma once

#include <set>
#include <string>

#include "engine/scene/object.h"

namespace quandrel::playtest {

// All in canvas units, on the stage.
struct TargetRules {
  static constexpr float kSmallest = 110;
  static constexpr float kClearance = 40;
  // Between the bottom bar's top and the top bar's objective text.
  static constexpr float kBottomBar = -690;
  static constexpr float kTopBar = 640;
};

// A target is a shown object of the level with something on it that handles presses or drags,
// and a spot a fingertip can land on. Where one is part of another, both are measured, but they
// are one thing to the player and so are not measured against each other. A shown speech bubble
// may lie over no target, as it hides what is under it.
class TargetSurvey {
 public:
  // Measures what is shown now and logs, as an error, each fault that it has not logged before.
  // Nothing is measured while a finger is down: what it holds is in the hand, not on the stage.
  void Look();
  // The same, for what is under `level`.
  void Look(const Object& level);

 private:
  void Report(const std::string& key, const std::string& fault);

  std::set<std::string> _reported;
};

}  // namespace quandrel::playtest
