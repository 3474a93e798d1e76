#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace quandrel {

class Graphic;

struct ShakeOptions {
  int vibrato = 10;       // changes of direction a second
  float randomness = 90;  // degrees by which each may stray from straight back
  bool fadeOut = true;
};

enum class PathShape { Straight, Smooth };

// The part of a component that starts tweens. A tween ends with the component that started it or
// with its target, and gets no time while that component is paused.
class Tweener : public Node {
 public:
  // In world units.
  Tween Move(Ref<Node> target, Vec2 to, float seconds);
  Tween MoveX(Ref<Node> target, float to, float seconds);
  Tween MoveY(Ref<Node> target, float to, float seconds);
  Tween Jump(Ref<Node> target, Vec2 to, float height, int jumps, float seconds);
  Tween FollowPath(Ref<Node> target, std::vector<Vec2> points, float seconds,
                   PathShape shape = PathShape::Straight);

  // In the parent's canvas units.
  Tween MoveLocal(Ref<Node> target, Vec2 to, float seconds);
  Tween MoveLocalX(Ref<Node> target, float to, float seconds);
  Tween MoveLocalY(Ref<Node> target, float to, float seconds);
  Tween JumpLocal(Ref<Node> target, Vec2 to, float height, int jumps, float seconds);
  Tween FollowLocalPath(Ref<Node> target, std::vector<Vec2> points, float seconds,
                        PathShape shape = PathShape::Straight);
  Tween MoveAnchored(Ref<Node> target, Vec2 to, float seconds);
  Tween MoveAnchoredX(Ref<Node> target, float to, float seconds);
  Tween MoveAnchoredY(Ref<Node> target, float to, float seconds);
  Tween Resize(Ref<Node> target, Vec2 sizeDelta, float seconds);

  // By the shortest way; Spin turns through exactly the given angle.
  Tween Rotate(Ref<Node> target, float degrees, float seconds);
  Tween RotateLocal(Ref<Node> target, float degrees, float seconds);
  Tween Spin(Ref<Node> target, float degrees, float seconds);

  Tween ScaleTo(Ref<Node> target, Vec2 to, float seconds);
  Tween ScaleTo(Ref<Node> target, float to, float seconds);
  Tween ScaleX(Ref<Node> target, float to, float seconds);
  Tween ScaleY(Ref<Node> target, float to, float seconds);

  // Fade is for the object with all under it; the other two are for one graphic's colour.
  Tween Fade(Ref<Node> target, float alpha, float seconds);
  Tween FadeGraphic(Ref<Graphic> target, float alpha, float seconds);
  Tween Tint(Ref<Graphic> target, Color to, float seconds);

  // These end where they began. Positions are in the parent's canvas units.
  Tween PunchPosition(Ref<Node> target, Vec2 punch, float seconds, int vibrato = 10);
  Tween PunchScale(Ref<Node> target, Vec2 punch, float seconds, int vibrato = 10);
  Tween PunchRotation(Ref<Node> target, float degrees, float seconds, int vibrato = 10);
  Tween ShakePosition(Ref<Node> target, float seconds, Vec2 strength, ShakeOptions options = {});
  Tween ShakeScale(Ref<Node> target, float seconds, Vec2 strength, ShakeOptions options = {});
  Tween ShakeRotation(Ref<Node> target, float seconds, float degrees, ShakeOptions options = {});

  // Any number: between two given values, or a property of the target from its value at the start.
  Tween TweenValue(float from, float to, float seconds, std::function<void(float)> set);
  Tween TweenValue(Ref<Node> target, std::function<float()> get, std::function<void(float)> set,
                   float to, float seconds);
  // A float field of the target: TweenField(bar, &Image::fillAmount, 1, 0.5f).
  template <class T, class Base>
  Tween TweenField(Ref<T> target, float Base::* field, float to, float seconds) {
    float* value = &(*target.*field);
    return TweenValue(
        target, [value] { return *value; }, [value](float v) { *value = v; }, to, seconds);
  }

  Tween After(float seconds, Action callback);
  // An empty sequence, to be filled with Append, Join and Insert.
  Tween Sequence();

  // Kills every tween of the target's object, whoever started it.
  static void KillTweens(Ref<Node> target, bool complete = false);
  static bool IsTweening(Ref<Node> target);
};

}  // namespace quandrel
