#pragma once

#include "playtest/walkthrough/gestures.h"
#include "playtest/walkthrough/script.h"

namespace quandrel::playtest {

// Plays walkthroughs. A line that fails throws ContentError, with its file and line.
class Interpreter {
 public:
  // `restart` is what the command of that name does, where it is allowed.
  explicit Interpreter(Session& session, std::function<void()> restart = nullptr)
      : _session(session), _gestures(session, _selector), _restart(std::move(restart)) {}

  void Play(const Script& script) {
    _session.LookAtTargets();
    RunBlock(script);
  }

 private:
  // Each of these is false after a `break`.
  bool RunBlock(const Script& block);
  bool Run(const Statement& statement);

  Arguments ArgumentsOf(const Statement& statement) const;
  bool Holds(const Statement& statement) const;
  void WaitUntil(Arguments words);
  void Repeat(const Statement& statement);
  void While(const Statement& statement);
  void Each(const Statement& statement);

  Session& _session;
  Selector _selector;
  Gestures _gestures;
  std::function<void()> _restart;
};

}  // namespace quandrel::playtest
