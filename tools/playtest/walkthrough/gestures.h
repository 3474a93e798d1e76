/*
 * Declares the touch verbs, which share one hand and one remembered object. Both outlast a line,
 * so a `press`, some `move` lines and a `release` add up to one gesture.
 */
#pragma once

#include "playtest/session/hand.h"
#include "playtest/walkthrough/arguments.h"
#include "playtest/walkthrough/selector.h"

namespace quandrel::playtest {

// The lines of a walkthrough that touch the screen. Everything here throws Failure.
class Gestures {
 public:
  Gestures(Session& session, const Selector& selector)
      : _session(session), _selector(selector), _hand(session) {}

  static bool Knows(std::string_view verb);
  void Perform(std::string_view verb, Arguments words);

 private:
  using Gesture = void (Gestures::*)(Arguments&);
  static const std::map<std::string_view, Gesture> kGestures;

  void Tap(Arguments& words);
  void DoubleTap(Arguments& words);
  void Hold(Arguments& words);
  void Drag(Arguments& words);
  void Swipe(Arguments& words);
  void Rub(Arguments& words);
  void Pinch(Arguments& words);
  void Wheel(Arguments& words);
  void Press(Arguments& words);
  void Move(Arguments& words);
  void Release(Arguments& words);

  Vec2 Reach(const std::string& target);
  void Carry(const std::string& destination, Ref<Object> tip, std::optional<float> seconds);
  Ref<Object> Tip(Arguments& words) const;

  // Held by reference, like the selector, so both must outlive this object.
  Session& _session;
  const Selector& _selector;
  Hand _hand;
  // Set by Reach and read by Tip; null after a target given as a place, in which case Carry
  // corrects nothing.
  Ref<Object> _reached;
};

}  // namespace quandrel::playtest
