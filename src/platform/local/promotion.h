#pragma once

#include <functional>
#include <string>

#include "engine/assets/sprite.h"

namespace quandrel {

// What a local advert says, in the player's language.
struct Promotion {
  std::string headline;
  std::string line;
  std::string callToAction;
  Sprite picture;  // may be empty

  bool operator==(const Promotion&) const = default;
};

// Gives the promotion for the run's nth advert. It is asked again while the advert shows, as the
// language may change.
using Promoter = std::function<Promotion(int turn)>;

}  // namespace quandrel
