/*
 * Works out where a scroll view must stand to centre a node, and tweens it there.
 * TransformBoundsTo brings the node's box into the viewport's units, NormalizeScrollDistance turns
 * the gap into a part of the scrolling range, and ScrollToCenter joins the two.
 */
#include "shell/widgets/ui_extension.h"

namespace quandrel::UIExtension {
namespace {

float Vec2::* Along(Axis axis) { return axis == Axis::Horizontal ? &Vec2::x : &Vec2::y; }

}  // namespace

Rect TransformBoundsTo(Ref<Node> source, const Node& target) {
  if (!source) return {};
  return (target.LocalToWorld().Inverse() * source->LocalToWorld()).Bounds(source->LocalRect());
}

float NormalizeScrollDistance(const ScrollView& view, Axis axis, float distance) {
  // Content 1000 long in a viewport of 400 can move by 600, so a distance of 150 becomes 0.25.
  // Content that fits leaves no range to divide by.
  const float range = (view.ContentBounds().Size() - view.Viewport()->Size()).*Along(axis);
  return range > 0 ? distance / range : 0;
}

Tween ScrollToCenter(ScrollView& view, Ref<Node> target, Axis axis, float duration, float delay,
                     Action callback) {
  const auto along = Along(axis);
  const Object& viewport = *view.Viewport();
  const Vec2 away = viewport.LocalRect().Center() - TransformBoundsTo(target, viewport).Center();
  const auto get = [&view, along] { return view.NormalizedPosition().*along; };
  const auto set = [&view, along](float value) {
    // The position is read afresh and one part replaced, so that movement along the other axis
    // during the tween is kept.
    Vec2 position = view.NormalizedPosition();
    position.*along = value;
    view.SetNormalizedPosition(position);
  };
  // A target 150 beyond the middle gives -150 for `away`; from 0.5, with a range of 600, the goal
  // is 0.5 + 0.25 = 0.75.
  const float to = Clamp01(get() - NormalizeScrollDistance(view, axis, away.*along));
  const Tween tween = view.TweenValue(view, get, set, to, duration);
  if (callback) tween.OnComplete(std::move(callback));
  return tween.SetDelay(delay).SetEase(Ease::OutQuad);
}

}  // namespace quandrel::UIExtension
