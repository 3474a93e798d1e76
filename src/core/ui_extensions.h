#pragma once

#include "core/object_pool.h"

namespace quandrel {

class Graphic;
class ScrollView;

// Geometry of rectangles, what the pointer is over, and two stock tweens.
namespace UIExtensions {

// Brings the target to the middle of the view, or as near as the list goes, in half a second.
Tween ScrollToCenter(Ref<ScrollView> scrollRect, Ref<Node> target);
// A distance as a fraction of how far the list scrolls on axis 0 (x) or 1 (y); 0 if it does not.
float NormalizeScrollDistance(Ref<ScrollView> scrollRect, int axis, float distance);
// Ends the object's other tweens and bumps its scale, outward for 1 and inward for -1.
Tween DoPunchAnim(Ref<Node> rect, int punchDirection = 1, Action callBack = {});

void SetImageColorAlpha(Ref<Graphic> image, float alpha);
// To eight bits a channel.
bool IsColorEqualTo(Color a, Color b);

// The upright box round the source, in the target's own canvas units.
Rect TransformBoundsTo(Ref<Node> source, Ref<Node> target);
// The anchored position that would put `to` where `from` is.
Vec2 SwitchToRectTransform(Ref<Node> from, Ref<Node> to);
// Ignores rotation.
Rect WorldRect(Ref<Node> rectTransform);
// Touching edges do not count.
bool IsOverlaps(Ref<Node> a, Ref<Node> b);
bool IsCoveringSceneObject(Ref<Node> rectTransform, const Rect& worldBounds);

// A viewport position runs from (0, 0) at the bottom left of the screen to (1, 1).
Vec2 ViewportToCanvasPosition(Vec2 viewportPosition);
Vec2 WorldToCanvasPosition(Vec2 worldPosition);
Vec2 ToWorldPosition(Ref<Node> transform);
// Whether the screen is no taller than the stage.
bool IsScreenResolutionRatioForTablet();

// With no name, over anything that takes hits.
bool IsPointerOverUi(std::string_view uiName = {});
bool IsPointerOverSceneObject(std::string_view tag);
bool IsPointerOverRect(Ref<Node> rect);

template <class T>
ObjectPool<T> InitObjectPool(Ref<T> objectToPool, int defaultCapacity, bool activeOnGet) {
  return {objectToPool, defaultCapacity, activeOnGet};
}

}  // namespace UIExtensions
}  // namespace quandrel
