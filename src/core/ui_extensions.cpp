/*
 * Answers questions about rectangles and the pointer, converts positions between spaces, and
 * starts two tweens. Nothing is kept between calls; an answer is worked out from the nodes, the
 * screen and the input as they are at that moment. The overlap test builds on the world
 * rectangles, and the pointer tests by name and by tag share one search through the list of hits.
 */
#include "core/ui_extensions.h"

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/screen.h"
#include "shell/widgets/ui_extension.h"

namespace quandrel::UIExtensions {
namespace {

UIExtension::Axis AxisNumbered(int axis) {
  if (axis != 0 && axis != 1) throw std::out_of_range("an axis is 0 or 1");
  return axis == 0 ? UIExtension::Axis::Horizontal : UIExtension::Axis::Vertical;
}

template <class Test>
bool IsPointerOver(Test test) {
  // Searches the whole list of hits, so an object counts even when it is not the first in it.
  return std::ranges::any_of(HitAll(Input::PointerPosition()), test);
}

}  // namespace

Tween ScrollToCenter(Ref<ScrollView> scrollRect, Ref<Node> target) {
  if (!scrollRect->vertical && !scrollRect->horizontal) return {};
  // The flag doubles as the axis number: true is 1, vertical. A view that scrolls both ways is
  // therefore centred vertically only.
  return UIExtension::ScrollToCenter(*scrollRect, target, AxisNumbered(scrollRect->vertical), 0.5f);
}

float NormalizeScrollDistance(Ref<ScrollView> scrollRect, int axis, float distance) {
  return UIExtension::NormalizeScrollDistance(*scrollRect, AxisNumbered(axis), distance);
}

Tween DoPunchAnim(Ref<Node> rect, int punchDirection, Action callBack) {
  // The old tweens have to end before the scale is reset, or a running one could go on changing
  // it. Without the reset, a punch cut short would leave its scale as the start of the next.
  Tweener::KillTweens(rect);
  rect->SetScale(1);
  Ref<Component> owner = rect->Get<Component>();
  if (!owner) owner = rect->Add<Component>();
  const Tween punch = owner->PunchScale(rect, Vec2{0.2f, 0.2f} * punchDirection, 0.2f, 1);
  return callBack ? punch.OnComplete(std::move(callBack)) : punch;
}

void SetImageColorAlpha(Ref<Graphic> image, float alpha) { image->color.a = alpha; }

bool IsColorEqualTo(Color a, Color b) {
  // Rounds to the nearest step of 255: 0.5 and 0.501 both give 128 and are equal, while 0.498
  // gives 127 and is not.
  const auto same = [](float x, float y) { return std::lround(x * 255) == std::lround(y * 255); };
  return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}

Rect TransformBoundsTo(Ref<Node> source, Ref<Node> target) {
  return UIExtension::TransformBoundsTo(source, *target);
}

Vec2 SwitchToRectTransform(Ref<Node> from, Ref<Node> to) {
  return to->AnchoredPosition() + to->WorldToLocal(from->Position());
}

Rect WorldRect(Ref<Node> rectTransform) {
  const Affine& toWorld = rectTransform->LocalToWorld();
  const Rect local = rectTransform->LocalRect();
  // The length of an axis holds its scale but not its direction, so a node 100 wide at scale 2
  // gives 200 however it is turned.
  return Rect::Around(toWorld * local.Center(),
                      local.Size() * Vec2{toWorld.xAxis.Length(), toWorld.yAxis.Length()});
}

bool IsOverlaps(Ref<Node> a, Ref<Node> b) {
  const Rect first = WorldRect(a), second = WorldRect(b);
  return first.min.x < second.max.x && second.min.x < first.max.x && first.min.y < second.max.y &&
         second.min.y < first.max.y;
}

bool IsCoveringSceneObject(Ref<Node> rectTransform, const Rect& worldBounds) {
  const Rect rect = rectTransform->LocalRect();
  return rect.Contains(rectTransform->WorldToLocal(worldBounds.min)) &&
         rect.Contains(rectTransform->WorldToLocal(worldBounds.max));
}

Vec2 ViewportToCanvasPosition(Vec2 viewportPosition) {
  // Canvas positions count from the centre: (0.5, 0.5) becomes (0, 0), and (1, 0.5) lies half a
  // canvas width to the right.
  return (viewportPosition - Vec2{0.5f, 0.5f}) * Screen::CanvasSize();
}

Vec2 WorldToCanvasPosition(Vec2 worldPosition) { return WorldToCanvas(worldPosition); }

Vec2 ToWorldPosition(Ref<Node> transform) { return transform ? transform->Position() : Vec2{}; }

bool IsScreenResolutionRatioForTablet() {
  const Vec2 screen = Screen::Size();
  LogDebug("screen reference resolution: {}/{}", kStageSize.x, kStageSize.y);
  LogDebug("screen size : {}/{}", screen.x, screen.y);
  // Compares the two ratios of width to height without dividing. For a 9 by 16 stage, a 3 by 4
  // screen gives 16 * 3 = 48 against 4 * 9 = 36, so the answer is true.
  return kStageSize.y * screen.x >= screen.y * kStageSize.x;
}

bool IsPointerOverUi(std::string_view uiName) {
  return IsPointerOver([uiName](Ref<Object> hit) {
    return uiName.empty() || EqualIgnoringCase(hit->Name(), uiName);
  });
}

bool IsPointerOverSceneObject(std::string_view tag) {
  // An empty tag matches nothing, where an empty name above matches any hit.
  return !tag.empty() && IsPointerOver([tag](Ref<Object> hit) { return hit->Tag() == tag; });
}

bool IsPointerOverRect(Ref<Node> rect) {
  const Vec2 point = rect->WorldToLocal(Input::PointerWorldPosition());
  const Rect local = rect->LocalRect();
  // The far edges are left out, so that a point on the line between two adjoining rectangles is
  // not over both.
  return local.Contains(point) && point.x < local.max.x && point.y < local.max.y;
}

}  // namespace quandrel::UIExtensions
