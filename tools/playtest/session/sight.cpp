/*
 * Works out from the current scene whether an object can be seen, where a fingertip could touch
 * it, and what is in the way if it cannot. TouchBounds joins the areas of the graphics that take
 * hits; AimAt tries points within the part of that box on the screen, using the hit test for each.
 * WhyUnreachable is for use after AimAt has found nothing, as it has no answer for an object that
 * can be reached. Bounds are in world units and hit tests in screen points, so points are
 * converted in between.
 */
#include "playtest/session/sight.h"

#include "engine/engine.h"
#include "engine/input/hit_test.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "playtest/session/session.h"

namespace quandrel::playtest {
namespace {

constexpr float kFingertipRadius = 22;  // canvas units
// Being odd, it puts one of the 81 points right in the middle: (4 + 0.5) / 9 is 0.5.
constexpr int kAimGrid = 9;

bool TakesHits(const Graphic& graphic) {
  const Object& object = graphic.GetObject();
  // An explicit setting on the graphic wins; without one, it takes hits if its object has a press
  // or drag handler.
  return graphic.IsActiveAndEnabled() &&
         graphic.takesHits.value_or(object.FindComponent<PressHandler>() ||
                                    object.FindComponent<DragHandler>());
}

// The nearest object, from this one up, that reacts to the pointer in any way.
Ref<Object> Responder(Ref<Object> object) {
  const Ref<Object> presses = HandlerOf<PressHandler>(object),
                    drags = HandlerOf<DragHandler>(object);
  if (!presses || !drags) return presses ? presses : drags;
  // Both lie on the same chain of parents, so the one under the other is the nearer.
  return presses->IsSelfOrUnder(*drags) ? presses : drags;
}

// With `exactly`, a part that reacts to the pointer by itself does not count.
bool FingertipFits(const Object& object, Vec2 center, bool exactly) {
  const float radius = kFingertipRadius * Screen::PixelsPerCanvasUnit();
  // The middle and four points on the rim must all land on the object, which also rules out spots
  // where the fingertip would reach past the screen's edge.
  return std::ranges::all_of(
      std::array{Vec2{}, Vec2{radius, 0}, Vec2{-radius, 0}, Vec2{0, radius}, Vec2{0, -radius}},
      [&](Vec2 offset) {
        if (!Rect{{}, Screen::Size()}.Contains(center + offset)) return false;
        const Ref<Object> hit = Hit(center + offset);
        if (!hit || !hit->IsSelfOrUnder(object)) return false;
        // A panel's close button is part of the panel, but pressing it does something else, so it
        // is refused here. A responder above the object is accepted.
        return !exactly || !Responder(hit) || object.IsSelfOrUnder(*Responder(hit));
      });
}

std::vector<Vec2> PointsFromTheMiddleOut(const Rect& area) {
  std::vector<Vec2> points;
  for (int row = 0; row < kAimGrid; ++row) {
    for (int column = 0; column < kAimGrid; ++column) {
      points.push_back(area.At(Vec2{column + 0.5f, row + 0.5f} / kAimGrid));
    }
  }
  // Points at equal distance keep their row order, so the same scene gives the same aim.
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Distance(point, area.Center()); });
  return points;
}

}  // namespace

std::optional<Rect> TouchBounds(const Object& object) {
  std::optional<Rect> bounds;
  for (const Ref<Graphic>& graphic : object.GetAllInChildren<Graphic>()) {
    if (!TakesHits(*graphic)) continue;
    const Ref<SkeletonGraphic> figure = graphic->Get<SkeletonGraphic>();
    const Rect local =
        figure && graphic->Size() == Vec2{} ? figure->PoseBounds() : graphic->LocalRect();
    const Rect padded = graphic->LocalToWorld().Bounds(
        Rect::Around(local.Center(), local.Size() + graphic->hitPadding * 2));
    // The first graphic starts the box; starting from an empty one would stretch it to the origin.
    bounds = bounds.value_or(padded).Including(padded.min).Including(padded.max);
  }
  return bounds;
}

bool IsShown(const Object& object) {
  if (!object.IsActiveInHierarchy() || !object.LocalToWorld().Invertible()) return false;
  float alpha = object.Alpha();
  // Fading multiplies down the tree: 0.2 inside 0.2 is 0.04, which counts as invisible.
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) alpha *= above->Alpha();
  const Rect seen = object.WorldBounds().Intersection(Engine::Canvas().WorldBounds());
  // A size of zero passes, so an object that only holds others can count as shown.
  return alpha > 0.05f && seen.Width() >= 0 && seen.Height() >= 0;
}

std::optional<Vec2> AimAt(const Object& object) {
  const auto bounds = TouchBounds(object);
  if (!bounds) return std::nullopt;
  const Rect onScreen = bounds->Intersection(Engine::Canvas().WorldBounds());
  if (onScreen.Empty()) return std::nullopt;
  // All points are tried strictly before any is tried loosely, so a spot that is the object's own
  // wins even if it is farther from the middle.
  for (const bool exactly : {true, false}) {
    for (const Vec2 point : PointsFromTheMiddleOut(onScreen)) {
      if (FingertipFits(object, Screen::FromWorld(point), exactly)) return Screen::FromWorld(point);
    }
  }
  return std::nullopt;
}

std::string WhyUnreachable(const Object& object) {
  if (!object.IsActiveInHierarchy()) return "it is hidden";
  const auto bounds = TouchBounds(object);
  if (!bounds) return "nothing on it takes hits";
  if (!Engine::Canvas().WorldBounds().Contains(bounds->Center())) return "it is off the screen";
  // Only the middle is probed here, so the object named is the one covering that point.
  const Ref<Object> hit = Hit(Screen::FromWorld(bounds->Center()));
  if (!hit) return "it is masked, or lets the pointer through";
  if (hit->IsSelfOrUnder(object)) return "too little of it is free for a fingertip";
  return "it is covered by " + hit->Path();
}

Vec2 TouchSize(const Object& object) {
  // Masks are not considered, and an object that takes no hits measures zero.
  return WorldToCanvas(TouchBounds(object).value_or(Rect{}).Size());
}

std::string PropertyOf(const Object& object, std::string_view property) {
  if (property == "name") return object.Name();
  if (property == "tag") return object.Tag();
  if (property == "art") {
    const Ref<Image> image = object.GetInChildren<Image>();
    const std::string name(image && image->GetSprite() ? image->GetSprite().Name() : "");
    // "ui/shop:coin" gives "coin". With no separator, npos + 1 wraps to 0 and the whole name
    // stays.
    return name.substr(name.find_last_of("/:") + 1);
  }
  if (property == "text") {
    const Ref<Label> label = object.GetInChildren<Label>();
    return label ? label->Text() : "";
  }
  if (property == "animation") {
    const Ref<SkeletonGraphic> skeleton = object.GetInChildren<SkeletonGraphic>();
    return std::string(skeleton ? skeleton->CurrentAnimation() : "");
  }
  throw Failure(fmt::format("objects have no '{}'", property));
}

}  // namespace quandrel::playtest
