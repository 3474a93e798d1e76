/*
 * Moves the content under its viewport by drag, wheel and leftover speed. The pointer handlers
 * record the finger, move the content while it drags and collect wheel distance; LateTick then
 * measures the speed during a drag or lets Glide use it up afterwards. Correction is the shared
 * rule for where the content may rest, and MoveContent applies the moves. Each frame ends by
 * comparing positions, which raises onScroll or reports that the view held still.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kFrictionPastTheEnd = 28;
constexpr float kSpringRate = 13;
constexpr float kWheelRate = 18;
constexpr float kVelocitySmoothing = 22;

constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.25f;
constexpr float Vec2::* kAxes[] = {&Vec2::x, &Vec2::y};

// The part of a quantity that decays at `rate` which is gone after so long.
float Decayed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// The part of a pull past the end that shows: less and less, and never the whole view.
float Stretch(float pull, float viewLength) {
  // A pull of 100 in a view of 400 shows as 55 / 1.1375, about 48. However long the pull, the
  // result stays below the view's length.
  constexpr float kGive = 0.55f;
  return viewLength > 0 ? pull * kGive / (1 + std::abs(pull) * kGive / viewLength) : 0;
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

Rect ScrollView::ContentBounds() const {
  // By local transforms, which also holds while a popup round the view is scaled to nothing.
  Affine toViewport;
  // Climbs from the content to the viewport, so the content must lie somewhere below it, or the
  // walk never meets its end.
  for (Ref<Object> object = _content; object != Viewport(); object = object->Parent()) {
    toViewport = Affine::From(object->LocalPosition(), object->LocalRotation(), object->Scale()) *
                 toViewport;
  }
  return toViewport.Bounds(_content->LocalRect());
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = Viewport()->LocalRect(), content = ContentBounds();
  const Vec2 range = content.Size() - view.Size(), passed = view.min - content.min;
  // With content of 1000 in a view of 400, 300 passed gives 300 / 600 = 0.5. An axis with nothing
  // to scroll gives 0.
  return {range.x > 0 ? passed.x / range.x : 0, range.y > 0 ? passed.y / range.y : 0};
}

// The content moves against the position: from 0.5 to 0.75 over a range of 600, it goes by -150.
void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  const Vec2 range = ContentBounds().Size() - Viewport()->Size();
  MoveContent((NormalizedPosition() - position) *
              Vec2{std::max(range.x, 0.f), std::max(range.y, 0.f)});
}

// Returns what must be added to a planned move to end within bounds. With a view of 400 and
// content of 1000, the start may lie from -600 to 0, so a start of 50 gives -50.
Vec2 ScrollView::Correction(Vec2 distance) const {
  const Rect view = Viewport()->LocalRect(), content = ContentBounds();
  Vec2 correction;
  for (const auto axis : kAxes) {
    const float start = content.min.*axis + distance.*axis - view.min.*axis;
    const float spare = view.Size().*axis - content.Size().*axis;
    // Content that does not fill the view rests where its pivot says.
    const float allowed =
        spare >= 0 ? spare * (_content->Pivot().*axis) : std::clamp(start, spare, 0.f);
    correction.*axis = allowed - start;
  }
  return correction * Axes();
}

void ScrollView::MoveContent(Vec2 distance) {
  distance = distance * Axes();
  if (distance.Length() > 1e-3f)
    _content->SetAnchoredPosition(_content->AnchoredPosition() + distance);
}

Vec2 ScrollView::PointerInViewport(const PointerEvent& event) const {
  return Viewport()->WorldToLocal(Screen::ToWorld(event.position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // A second finger is ignored until the first lets go.
  if (!IsActiveAndEnabled() || IsDragging()) return;
  StopMovement();
  _finger = event.finger;
  _dragPointerStart = PointerInViewport(event);
  _dragContentStart = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_finger != event.finger) return;
  // Measured from the start of the drag and not from the last event, so the stretch is not applied
  // on top of itself.
  const Vec2 wanted = _dragContentStart + PointerInViewport(event) - _dragPointerStart;
  const Vec2 distance = wanted - _content->AnchoredPosition();
  const Vec2 correction = Correction(distance), view = Viewport()->Size();
  const Vec2 stretch{Stretch(-correction.x, view.x), Stretch(-correction.y, view.y)};
  MoveContent(distance + correction + (_elastic ? stretch : Vec2{}));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_finger != event.finger) return;
  _finger.reset();
  // With inertia, the speed measured during the drag carries on into Glide.
  if (!_inertia) _velocity = {};
}

void ScrollView::OnWheel(float notches) {
  if (IsDragging()) return;
  _velocity = {};
  _wheelDistance += (vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * _wheelStep);
  // Trims the stored distance to the bounds, so extra notches at the end do not pile up.
  _wheelDistance += Correction(_wheelDistance);
}

void ScrollView::OnDeactivate() {
  _finger.reset();
  StopMovement();
}

void ScrollView::LateTick() {
  const float seconds = Time::UnscaledDelta();
  // No time has passed, and the speed below divides by it.
  if (seconds <= 0) return HeldStill();
  // Whoever handed a drag on may be gone before its end.
  if (Input::Touches().empty()) _finger.reset();

  if (IsDragging()) {
    const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
    // Smoothed over time, so one uneven frame does not decide the throw.
    _velocity = Lerp(_velocity, speed, Decayed(kVelocitySmoothing, seconds));
  } else {
    // A press inside the view catches gliding content.
    if (Input::PointerPressed() &&
        Viewport()->WorldBounds().Contains(Input::PointerWorldPosition())) {
      StopMovement();
    }
    Glide(seconds);
  }
  const Vec2 position = _content->AnchoredPosition();
  // The content moves by its setter, which says so.
  if (std::exchange(_lastPosition, position) != position) {
    onScroll.Raise();
  } else {
    HeldStill();
  }
}

void ScrollView::Glide(float seconds) {
  const bool wheelArrives = _wheelDistance.Length() < kRestDistance;
  // The last bit is taken whole, as decay alone would never quite finish.
  const Vec2 byWheel = _wheelDistance * (wheelArrives ? 1 : Decayed(kWheelRate, seconds));
  _wheelDistance -= byWheel;

  Vec2 distance = byWheel + _velocity * seconds;
  const Vec2 correction = Correction(distance);
  for (const auto axis : kAxes) {
    const float back = correction.*axis;
    const bool springs = _elastic && std::abs(back) > kRestDistance;
    // An elastic view eases back over several frames; otherwise the overshoot is removed at once
    // and the speed below drops to zero.
    distance.*axis += back * (springs ? Decayed(kSpringRate, seconds) : 1);

    float& speed = _velocity.*axis;
    speed *= 1 - Decayed(springs ? kFrictionPastTheEnd : kFriction, seconds);
    if (std::abs(speed) < kRestSpeed || (back != 0 && !_elastic)) speed = 0;
  }
  MoveContent(distance);
}

}  // namespace quandrel
