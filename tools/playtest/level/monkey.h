#pragma once

#include <random>

#include "playtest/session/hand.h"

namespace quandrel::playtest {

// Makes gestures at random on and around a level's objects. Its dice are its own, so that the
// level's random numbers are the same as in any other run with that seed.
class Monkey {
 public:
  Monkey(Session& session, Hand& hand)
      : _session(session), _hand(hand), _dice(session.Options().seed) {}

  void Meddle(const Object& level);
  bool WantsAHint() { return Roll() < 0.06f; }

 private:
  float Roll();
  // Mostly on one of the objects, sometimes anywhere on the play field.
  Vec2 Somewhere(const Refs<Object>& objects);

  Session& _session;
  Hand& _hand;
  std::mt19937 _dice;
};

}  // namespace quandrel::playtest
