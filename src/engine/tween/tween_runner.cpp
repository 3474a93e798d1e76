/*
 * Owns the tweens that stand alone and advances them once per Run. One that joins a sequence is
 * shared with it through Share and dropped from the list at the end of the next Run.
 */
#include "engine/tween/tween_runner.h"

#include "engine/scene/world.h"

namespace quandrel {

Tween TweenRunner::Start(Ref<Node> owner, Ref<Node> target, Motion motion, float seconds) {
  _tweens.push_back(std::make_shared<TweenState>(owner, target, std::move(motion), seconds));
  return Tween(_tweens.back().get());
}

std::shared_ptr<TweenState> TweenRunner::Share(const TweenState& tween) const {
  // Searches from the back, where the newest tweens are. The tween must still be in the list, as
  // the result is used unchecked.
  return *std::find_if(_tweens.rbegin(), _tweens.rend(),
                       [&](const auto& owned) { return owned.get() == &tween; });
}

std::vector<Tween> TweenRunner::TweensOf(const Object& target) const {
  std::vector<Tween> found;
  for (const auto& tween : _tweens) {
    if (!tween->IsNested() && tween->IsAlive() && tween->Targets(target))
      found.emplace_back(tween.get());
  }
  return found;
}

void TweenRunner::Run() {
  // Indexed, because a callback can make more tweens; those begin in the next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    // The reference stays good when a callback makes the list grow, since the list holds pointers.
    TweenState& tween = *_tweens[i];
    if (tween.IsNested() || !tween.IsAlive()) continue;
    try {
      if (tween.Advance()) World::Current().NoteChange();
    } catch (const std::exception& failure) {
      World::Current().NoteChange();
      LogFailure(failure);
      // A tween that fails is ended, and the others still get their turn.
      tween.Kill();
    }
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->IsNested() || !tween->IsAlive(); });
}

}  // namespace quandrel
