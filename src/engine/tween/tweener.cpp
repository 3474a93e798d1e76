/*
 * Builds each tween from a Motion: one function that reads a value, one that writes it, and an
 * end. Start passes the Motion to the current TweenRunner along with this component as the owner,
 * and the handle that comes back goes to the caller for further settings. The getter is only
 * stored here, not called, so no start value is taken while the tween is being made. Jumps,
 * punches and shakes add a shape and run with linear ease. Methods that build a motion on a node
 * or graphic dereference the target at once, so it must be set when they are called.
 */
#include "engine/tween/tweener.h"

#include "engine/render/graphic.h"
#include "engine/tween/shapes.h"
#include "engine/tween/tween_runner.h"

namespace quandrel {
namespace {

// A getter and setter pair of Node as member pointers, so that one To serves all the point
// properties below.
struct PointProperty {
  Vec2 (Node::*get)() const;
  void (Node::*set)(Vec2);
};

struct NumberProperty {
  float (Node::*get)() const;
  void (Node::*set)(float);
};

// These need static storage: the functions made by To hold a reference to the property and are
// called long after To has returned.
constexpr PointProperty kPosition{&Node::Position, &Node::SetPosition};
constexpr PointProperty kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr PointProperty kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr PointProperty kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr PointProperty kScale{&Node::Scale, &Node::SetScale};
constexpr NumberProperty kRotation{&Node::Rotation, &Node::SetRotation};
constexpr NumberProperty kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};
constexpr NumberProperty kAlpha{&Node::Alpha, &Node::SetAlpha};

// A motion keeps a plain reference to its target: the tween is not run once the target is gone.
Motion To(Node& target, const PointProperty& property, Vec2 end) {
  // Points travel in x and y of a TweenedValue; z and w stay 0 and are ignored on the way back.
  return {[&] {
            const Vec2 value = (target.*property.get)();
            return TweenedValue{value.x, value.y};
          },
          [&](TweenedValue value) { (target.*property.set)({value.x, value.y}); },
          {end.x, end.y}};
}

// Tweens one axis and leaves the other to whoever else moves it. The axis is captured by value
// because it is a parameter that ends with this call, while target and property refer to objects
// that live on.
Motion To(Node& target, const PointProperty& property, float Vec2::* axis, float end) {
  return {[&, axis] { return TweenedValue{(target.*property.get)().*axis}; },
          [&, axis](TweenedValue value) {
            // The whole point is read afresh at each step, so MoveX and MoveY can run together: if
            // the node is at (3, 8) and x becomes 5, it is set to (5, 8), with the y that the
            // other tween last wrote.
            Vec2 point = (target.*property.get)();
            point.*axis = value.x;
            (target.*property.set)(point);
          },
          {end}};
}

// Single numbers use x alone, which is why the rotation punches and shakes below put their degrees
// in x.
Motion To(Node& target, const NumberProperty& property, float end) {
  return {[&] { return TweenedValue{(target.*property.get)()}; },
          [&](TweenedValue value) { (target.*property.set)(value.x); },
          {end}};
}

// Marks an angle to be turned the shorter way round: from 350 to 10 that is 20 degrees onward, not
// 340 back.
Motion Turning(Motion motion) {
  motion.shortestTurn = true;
  return motion;
}

// With a shape, the value at each progress comes from the shape instead of the straight line
// between the ends.
Motion Shaped(Motion motion, shapes::Shape shape) {
  motion.shape = std::move(shape);
  return motion;
}

// Makes the last point the end of the motion and leaves the way there to the path shape.
Motion Along(Node& target, const PointProperty& property, std::vector<Vec2> points,
             PathShape kind) {
  // Must come before back(), which is undefined on an empty vector.
  if (points.empty()) throw std::invalid_argument("a path needs at least one point");
  // Copied out first, since the points are moved away in the next statement and its arguments may
  // be evaluated in either order.
  const Vec2 end = points.back();
  return Shaped(To(target, property, end), shapes::Path(std::move(points), kind));
}

// The way into the runner for all tweens made here. The target may be null, as it is for delays,
// sequences and plain numbers; then only the owner ties the tween to the scene.
Tween Start(Node* owner, Ref<Node> target, float seconds, Motion motion) {
  return TweenRunner::Current().Start(owner, target, std::move(motion), seconds);
}

// For shapes that bring their own timing.
Tween StartShaped(Node* owner, Ref<Node> target, float seconds, Motion motion,
                  shapes::Shape shape) {
  // The default ease would bend the progress before the shape sees it and so distort its rhythm. A
  // later SetEase by the caller replaces this one.
  return Start(owner, target, seconds, Shaped(std::move(motion), std::move(shape)))
      .SetEase(Ease::Linear);
}

}  // namespace

Tween Tweener::Move(Ref<Node> target, Vec2 to, float seconds) {
  return Start(this, target, seconds, To(*target, kPosition, to));
}

Tween Tweener::MoveX(Ref<Node> target, float to, float seconds) {
  return Start(this, target, seconds, To(*target, kPosition, &Vec2::x, to));
}

Tween Tweener::MoveY(Ref<Node> target, float to, float seconds) {
  return Start(this, target, seconds, To(*target, kPosition, &Vec2::y, to));
}

Tween Tweener::MoveLocal(Ref<Node> target, Vec2 to, float seconds) {
  return Start(this, target, seconds, To(*target, kLocalPosition, to));
}

Tween Tweener::MoveLocalX(Ref<Node> target, float to, float seconds) {
  return Start(this, target, seconds, To(*target, kLocalPosition, &Vec2::x, to));
}

Tween Tweener::MoveLocalY(Ref<Node> target, float to, float seconds) {
  return Start(this, target, seconds, To(*target, kLocalPosition, &Vec2::y, to));
}

Tween Tweener::MoveAnchored(Ref<Node> target, Vec2 to, float seconds) {
  return Start(this, target, seconds, To(*target, kAnchoredPosition, to));
}

Tween Tweener::MoveAnchoredX(Ref<Node> target, float to, float seconds) {
  return Start(this, target, seconds, To(*target, kAnchoredPosition, &Vec2::x, to));
}

Tween Tweener::MoveAnchoredY(Ref<Node> target, float to, float seconds) {
  return Start(this, target, seconds, To(*target, kAnchoredPosition, &Vec2::y, to));
}

Tween Tweener::ScaleTo(Ref<Node> target, Vec2 to, float seconds) {
  return Start(this, target, seconds, To(*target, kScale, to));
}

Tween Tweener::ScaleX(Ref<Node> target, float to, float seconds) {
  return Start(this, target, seconds, To(*target, kScale, &Vec2::x, to));
}

Tween Tweener::ScaleY(Ref<Node> target, float to, float seconds) {
  return Start(this, target, seconds, To(*target, kScale, &Vec2::y, to));
}

// Uses the same factor on both axes: 2 becomes (2, 2).
Tween Tweener::ScaleTo(Ref<Node> target, float to, float seconds) {
  return ScaleTo(target, {to, to}, seconds);
}

Tween Tweener::Resize(Ref<Node> target, Vec2 sizeDelta, float seconds) {
  return Start(this, target, seconds, To(*target, kSizeDelta, sizeDelta));
}

// The hops get no duration, only their height and number, so they are spread over the progress of
// the tween, however long it lasts.
Tween Tweener::Jump(Ref<Node> target, Vec2 to, float height, int jumps, float seconds) {
  return StartShaped(this, target, seconds, To(*target, kPosition, to),
                     shapes::Hops(height, jumps));
}

// Goes through Start rather than StartShaped, so a path keeps the default ease. Throws
// std::invalid_argument if there are no points.
Tween Tweener::FollowPath(Ref<Node> target, std::vector<Vec2> points, float seconds,
                          PathShape shape) {
  return Start(this, target, seconds, Along(*target, kPosition, std::move(points), shape));
}

Tween Tweener::JumpLocal(Ref<Node> target, Vec2 to, float height, int jumps, float seconds) {
  return StartShaped(this, target, seconds, To(*target, kLocalPosition, to),
                     shapes::Hops(height, jumps));
}

Tween Tweener::FollowLocalPath(Ref<Node> target, std::vector<Vec2> points, float seconds,
                               PathShape shape) {
  return Start(this, target, seconds, Along(*target, kLocalPosition, std::move(points), shape));
}

Tween Tweener::Rotate(Ref<Node> target, float degrees, float seconds) {
  return Start(this, target, seconds, Turning(To(*target, kRotation, degrees)));
}

Tween Tweener::RotateLocal(Ref<Node> target, float degrees, float seconds) {
  return Start(this, target, seconds, Turning(To(*target, kLocalRotation, degrees)));
}

// Relative, so the degrees are an amount to turn by and not an angle to arrive at: from 30, a Spin
// of 90 heads for 120, while RotateLocal to 90 heads for 90.
Tween Tweener::Spin(Ref<Node> target, float degrees, float seconds) {
  return RotateLocal(target, degrees, seconds).SetRelative();
}

Tween Tweener::Fade(Ref<Node> target, float alpha, float seconds) {
  return Start(this, target, seconds, To(*target, kAlpha, alpha));
}

// The zero end is not a destination. The punch goes into the shape alone, which also gets the
// duration because vibrato has to be related to time.
Tween Tweener::PunchPosition(Ref<Node> target, Vec2 punch, float seconds, int vibrato) {
  return StartShaped(this, target, seconds, To(*target, kLocalPosition, {}),
                     shapes::Punch(punch, seconds, vibrato));
}

Tween Tweener::ShakePosition(Ref<Node> target, float seconds, Vec2 strength, ShakeOptions options) {
  return StartShaped(this, target, seconds, To(*target, kLocalPosition, {}),
                     shapes::Shake(strength, seconds, options));
}

Tween Tweener::PunchScale(Ref<Node> target, Vec2 punch, float seconds, int vibrato) {
  return StartShaped(this, target, seconds, To(*target, kScale, {}),
                     shapes::Punch(punch, seconds, vibrato));
}

Tween Tweener::ShakeScale(Ref<Node> target, float seconds, Vec2 strength, ShakeOptions options) {
  return StartShaped(this, target, seconds, To(*target, kScale, {}),
                     shapes::Shake(strength, seconds, options));
}

// The degrees go in x, the one component that a number property reads back.
Tween Tweener::PunchRotation(Ref<Node> target, float degrees, float seconds, int vibrato) {
  return StartShaped(this, target, seconds, To(*target, kLocalRotation, 0),
                     shapes::Punch({degrees, 0}, seconds, vibrato));
}

Tween Tweener::ShakeRotation(Ref<Node> target, float seconds, float degrees, ShakeOptions options) {
  return StartShaped(this, target, seconds, To(*target, kLocalRotation, 0),
                     shapes::Shake({degrees, 0}, seconds, options));
}

// Writes only the alpha of the graphic's own colour, so red, green and blue can change meanwhile.
// The reference points into the target and is good only as long as the target lives, which is why
// the target is passed on with the tween.
Tween Tweener::FadeGraphic(Ref<Graphic> target, float alpha, float seconds) {
  Color& color = target->color;
  return TweenValue(target, [&] { return color.a; }, [&](float a) { color.a = a; }, alpha, seconds);
}

// Writes all four channels, alpha included, so a FadeGraphic on the same graphic at the same time
// would compete with it for alpha.
Tween Tweener::Tint(Ref<Graphic> target, Color to, float seconds) {
  Color& color = target->color;
  return Start(this, target, seconds,
               {[&] { return TweenedValue{color.r, color.g, color.b, color.a}; },
                [&](TweenedValue value) { color = {value.x, value.y, value.z, value.w}; },
                {to.r, to.g, to.b, to.a}});
}

// The getter returns the captured number, so the start is fixed by the caller instead of being
// read from an object. With no target, KillTweens does not find this tween.
Tween Tweener::TweenValue(float from, float to, float seconds, std::function<void(float)> set) {
  return TweenValue(nullptr, [from] { return from; }, std::move(set), to, seconds);
}

// The target is not touched through this call; it serves to end the tween along with it and to let
// KillTweens find it. The two functions must cope by themselves with whatever they captured.
Tween Tweener::TweenValue(Ref<Node> target, std::function<float()> get,
                          std::function<void(float)> set, float to, float seconds) {
  return Start(this, target, seconds,
               {[get = std::move(get)] { return TweenedValue{get()}; },
                [set = std::move(set)](TweenedValue value) { set(value.x); },
                {to}});
}

// A tween with an empty motion: it changes nothing, and its length is the wait before the
// callback.
Tween Tweener::After(float seconds, Action callback) {
  return Start(this, nullptr, seconds, {}).OnComplete(std::move(callback));
}

// Starts with no length and no motion of its own; what it does comes from the tweens added to it.
Tween Tweener::Sequence() { return Start(this, nullptr, 0, {}); }

// Matches by object and not by component, so passing one component also ends tweens that were
// started on another component of the same object. A null target is ignored.
void Tweener::KillTweens(Ref<Node> target, bool complete) {
  if (!target) return;
  for (const Tween tween : TweenRunner::Current().TweensOf(target->GetObject()))
    tween.Kill(complete);
}

// False for a null target, and also when the object has tweens but none of them reports that it is
// playing.
bool Tweener::IsTweening(Ref<Node> target) {
  return target && std::ranges::any_of(TweenRunner::Current().TweensOf(target->GetObject()),
                                       &Tween::IsPlaying);
}

}  // namespace quandrel
