#pragma once

#include "engine/base/per_engine.h"
#include "engine/tween/tween_state.h"

namespace quandrel {

// Owns the tweens and advances them, in the order in which they were made.
class TweenRunner : public PerEngine<TweenRunner> {
 public:
  Tween Start(Ref<Node> owner, Ref<Node> target, Motion motion, float seconds);
  // For the sequence that takes the tween over.
  std::shared_ptr<TweenState> Share(const TweenState& tween) const;
  std::vector<Tween> TweensOf(const Object& target) const;

  void Run();

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace quandrel
