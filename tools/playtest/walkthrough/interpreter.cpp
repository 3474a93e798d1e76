/*
 * Walks a parsed script and carries out its statements. RunBlock and Run call each other for
 * nested blocks, and their bool carries a `break` outwards until a loop stops it. Verbs that Run
 * does not handle itself go to Gestures. Words are filled in by the selector at the moment a
 * statement runs, so a loop's body sees the value bound for the current turn.
 */
#include "playtest/walkthrough/interpreter.h"

#include "playtest/walkthrough/conditions.h"

namespace quandrel::playtest {
namespace {

constexpr float kLongestWaitSeconds = 30;
constexpr int kMostTurnsOfALoop = 2000;

}  // namespace

bool Interpreter::RunBlock(const Script& block) {
  for (const Statement& statement : block) {
    try {
      if (!Run(statement)) return false;
    } catch (const Failure& failure) {
      // A Failure knows no place in the script, so it is added here, where the statement is at
      // hand.
      throw ContentError(statement.where, failure.what());
    }
  }
  return true;
}

bool Interpreter::Run(const Statement& statement) {
  const std::string& verb = statement.words.front();
  if (verb == "break") return false;
  // The block's result is passed on, so a `break` inside an `if` ends the loop around it. The
  // loops below drop theirs and let Run return true, so one `break` ends one loop.
  if (verb == "if") return RunBlock(Holds(statement) ? statement.body : statement.otherwise);

  if (verb == "repeat") {
    Repeat(statement);
  } else if (verb == "while") {
    While(statement);
  } else if (verb == "each") {
    Each(statement);
  } else if (verb == "wait") {
    _session.Wait(ArgumentsOf(statement).Number());
    _session.LookAtTargets();
  } else if (verb == "wait-until") {
    WaitUntil(ArgumentsOf(statement));
    _session.LookAtTargets();
  } else if (verb == "expect") {
    if (!Holds(statement)) throw Failure("this does not hold");
  } else if (verb == "shot") {
    _session.Shot(ArgumentsOf(statement).Word());
  } else if (verb == "restart") {
    if (!_restart) throw Failure("only a walkthrough of the whole app can restart it");
    _restart();
  } else {
    _gestures.Perform(verb, ArgumentsOf(statement));
  }
  return true;
}

Arguments Interpreter::ArgumentsOf(const Statement& statement) const {
  std::vector<std::string> words;
  // Starts at 1 to leave out the verb.
  for (size_t i = 1; i < statement.words.size(); ++i)
    words.push_back(_selector.Fill(statement.words[i]));
  return Arguments(words);
}

bool Interpreter::Holds(const Statement& statement) const {
  return playtest::Holds(ArgumentsOf(statement), _selector, _session);
}

void Interpreter::WaitUntil(Arguments words) {
  // Taken out first, as End inside Holds would refuse `within` as an unknown option.
  const float seconds = words.NumberOption("within").value_or(kLongestWaitSeconds);
  // Holds takes its words by value, so each try starts from the full condition.
  if (!_session.WaitUntil([&] { return playtest::Holds(words, _selector, _session); }, seconds)) {
    throw Failure(fmt::format("this did not come true within {} s", seconds));
  }
}

void Interpreter::Repeat(const Statement& statement) {
  // The fraction is cut off, so 2.9 gives 2 turns; zero or less gives none.
  const int count = static_cast<int>(ArgumentsOf(statement).Number());
  for (int turn = 0; turn < count; ++turn) {
    if (!RunBlock(statement.body)) return;
  }
}

void Interpreter::While(const Statement& statement) {
  for (int turn = 0; Holds(statement); ++turn) {
    // Reached only while the condition still holds: a loop that ends after exactly 2000 turns
    // passes, and one that wants another fails.
    if (turn == kMostTurnsOfALoop) throw Failure("this loop does not end");
    if (!RunBlock(statement.body)) return;
  }
}

void Interpreter::Each(const Statement& statement) {
  Arguments words = ArgumentsOf(statement);
  const std::string variable = words.Word();
  const auto runFor = [&](const auto& value) {
    _selector.Bind(variable, value);
    return RunBlock(statement.body);
  };
  if (words.TakeIf("of")) {
    for (const Ref<Object>& object : _selector.All(words.Word())) {
      // An empty Ref is passed over without ending the loop, while a `break` in the body ends it.
      if (object && !runFor(object)) return;
    }
  } else if (words.TakeIf("in")) {
    while (!words.Empty() && runFor(words.Word())) continue;
  } else {
    throw Failure("write 'each NAME in WORDS' or 'each NAME of OBJECTS'");
  }
}

}  // namespace quandrel::playtest
