// A ladder built of whatever the player brings, one rung at a time from the bottom up, and the
// figure that climbs it. The level keeps the places of the rungs in its template and its climber's
// two animations; the moves are the level's own tweens, so they end with it.
#pragma once

#include <functional>
#include <string>

#include "components/skeletal/skeletal_ui_animation_controller.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"

namespace quandrel {

class RungLadder {
 public:
  RungLadder(const Refs<Object>& places, Ref<Object> climber,
             Ref<SkeletalUIAnimationController> animator, std::string climb, std::string rest)
      : _places(places),
        _climber(climber),
        _animator(animator),
        _climb(std::move(climb)),
        _rest(std::move(rest)) {}

  int Placed() const { return _placed; }

  // Shows the rung in the lowest free place, drawn over the rungs below it.
  void Place(Ref<Object> rung) {
    rung->Show();
    rung->SetPosition(_places[_placed++ % _places.size()]->Position());
    rung->SetAsLastSibling();
  }

  // The climber goes up to the rung in a second and rests there; `onTheWay` is called a quarter
  // of the way up, for a grunt.
  Routine Climb(Tweener& by, Ref<Object> rung, std::function<void()> onTheWay = {}) {
    _animator->SetAnimation(_climb);
    Tweener::KillTweens(_climber);
    by.Move(_climber, rung->Position(), 1).SetEase(Ease::InOutSine);
    co_await Seconds(0.25f);
    if (onTheWay) onTheWay();
    co_await Seconds(0.75f);
    _animator->SetAnimation(_rest);
  }

 private:
  Refs<Object> _places;
  Ref<Object> _climber;
  Ref<SkeletalUIAnimationController> _animator;
  std::string _climb, _rest;
  int _placed = 0;
};

}  // namespace quandrel
