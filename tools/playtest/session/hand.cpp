/*
 * Turns gestures into pointer events and lets the session play frames between them, so that the
 * game sees each stage of a gesture. Tap, DoubleTap and Swipe are put together from Press, MoveTo
 * and Release, which share the finger's position and whether it is down. A press has to come
 * before a move or a release, and a second press before the release throws a Failure. Pinch feeds
 * two fingers directly and leaves that shared state alone.
 */
#include "playtest/session/hand.h"

#include <utility>

#include "engine/screen.h"

namespace quandrel::playtest {
namespace {

constexpr float kTouchSeconds = 0.07f;
constexpr float kDragSpeed = 1300;  // canvas units a second
constexpr float kSwipeSpeed = 2200;
constexpr float kShortestDragSeconds = 0.25f;
constexpr float kPinchSeconds = 0.6f;
constexpr float kClosestPinch = 40;  // canvas units between the fingers

float CanvasDistance(Vec2 a, Vec2 b) { return Distance(a, b) / Screen::PixelsPerCanvasUnit(); }

}  // namespace

void Hand::Press(Vec2 point) {
  if (std::exchange(_down, true)) throw Failure("the finger is already down");
  _position = point;
  _session.Point(TouchPhase::Began, 0, point);
  _session.Wait(kTouchSeconds);
}

void Hand::MoveTo(Vec2 point, std::optional<float> seconds) {
  if (!_down) throw Failure("the finger is not down");
  const Vec2 from = _position;
  // The ranges differ because y counts upwards: on a screen 960 high, y from 960 to 1 is pixel row
  // 0 to 959 from the top.
  const Vec2 to{std::clamp(point.x, 0.f, Screen::Size().x - 1),
                std::clamp(point.y, 1.f, Screen::Size().y)};
  // 650 canvas units take 0.5 seconds; 130 would take 0.1, which is raised to 0.25.
  const int frames = _session.FramesIn(
      seconds.value_or(std::max(kShortestDragSeconds, CanvasDistance(from, to) / kDragSpeed)));
  for (int frame = 1; frame <= frames; ++frame) {
    _position = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
    _session.Point(TouchPhase::Moved, 0, _position);
    _session.Frame();
  }
}

void Hand::Release() {
  if (!std::exchange(_down, false)) throw Failure("the finger is not down");
  _session.Point(TouchPhase::Ended, 0, _position);
  _session.Frame();
}

void Hand::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Hand::DoubleTap(Vec2 point) {
  Tap(point);
  _session.Wait(kTouchSeconds);
  Tap(point);
}

void Hand::Swipe(Vec2 from, Vec2 to, std::optional<float> seconds) {
  Press(from);
  // Passing a time avoids MoveTo's shortest drag, so a short swipe stays quick.
  MoveTo(to, seconds.value_or(CanvasDistance(from, to) / kSwipeSpeed));
  Release();
}

void Hand::Pinch(Vec2 center, float factor) {
  // The fingers are 40 canvas units apart at their closest, at either end: factor 2 goes from 40
  // to 80, factor 0.5 from 80 to 40. The factor must be above zero.
  const float startSpan = kClosestPinch * Screen::PixelsPerCanvasUnit() * std::max(1.f, 1 / factor);
  const auto place = [&](TouchPhase phase, float progress) {
    const Vec2 reach{startSpan * Lerp(1.f, factor, progress) / 2, 0};
    _session.Point(phase, 0, center - reach);
    _session.Point(phase, 1, center + reach);
    _session.Frame();
  };
  place(TouchPhase::Began, 0);
  const int frames = _session.FramesIn(kPinchSeconds);
  for (int frame = 1; frame <= frames; ++frame) {
    place(TouchPhase::Moved, static_cast<float>(frame) / static_cast<float>(frames));
  }
  place(TouchPhase::Ended, 1);
}

}  // namespace quandrel::playtest
