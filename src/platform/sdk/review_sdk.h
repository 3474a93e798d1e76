#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"

namespace quandrel {

// The store's own dialogue for rating the game.
class ReviewSdk {
 public:
  struct Permission {
    int id;
  };

  virtual ~ReviewSdk() = default;

  // Answers with none on an error.
  virtual void RequestPermission(std::function<void(std::optional<Permission>)> done) = 0;
  virtual void Launch(Permission permission, Action ended) = 0;
};

}  // namespace quandrel
