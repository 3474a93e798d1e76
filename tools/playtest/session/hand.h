#pragma once

#include "playtest/session/session.h"

namespace quandrel::playtest {

// Gestures at screen points, at the pace of a person.
class Hand {
 public:
  explicit Hand(Session& session) : _session(session) {}

  Vec2 Position() const { return _position; }
  bool IsDown() const { return _down; }

  void Press(Vec2 point);
  // With no time given, at an ordinary dragging speed.
  void MoveTo(Vec2 point, std::optional<float> seconds = std::nullopt);
  void Release();

  void Tap(Vec2 point);
  void DoubleTap(Vec2 point);
  void Swipe(Vec2 from, Vec2 to, std::optional<float> seconds = std::nullopt);
  // Two fingers end `factor` times as far apart as they began.
  void Pinch(Vec2 center, float factor);

 private:
  Session& _session;
  Vec2 _position;
  bool _down = false;
};

}  // namespace quandrel::playtest
