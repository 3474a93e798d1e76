/*
 * Gives each test its own engine, stepped by hand in fixed frames, and fails the test on logged
 * errors that it did not expect. Time passes for the engine only through Step and RunFor.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/screen.h"

namespace quandrel {

// Fails the test if an error is logged that it did not take.
class ErrorTrap {
 public:
  ~ErrorTrap() { EXPECT_THAT(Take(), testing::IsEmpty()) << "errors were logged"; }

  // Hands over the errors and leaves the list empty, so each is reported once.
  std::vector<std::string> Take() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_errors, {});
  }

 private:
  std::mutex _mutex;
  std::vector<std::string> _errors;
  // Declared last, so it is made after the mutex and list that it uses and goes before them.
  LogListener _listener{[this](LogSeverity severity, std::string_view message) {
    const std::lock_guard lock(_mutex);
    if (severity == LogSeverity::Error) _errors.emplace_back(message);
  }};
};

// A running engine on a 540x960 screen, at 60 frames a second.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  EngineTest() { Screen::SetSize({540, 960}); }

  static Ref<Object> Load(std::string_view xml) {
    return Template::Parse(xml).Instantiate(Engine::Canvas());
  }

  template <class T = Object>
  static Ref<T> Find(std::string_view path) {
    return Engine::Canvas().Find(path)->Get<T>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }

  // Rounds to whole frames: 0.4 seconds are 24, even if the division comes out slightly below.
  void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

  // Declared before the engine, so it also catches what the engine logs while starting and
  // shutting down.
  ErrorTrap errors;
  Engine engine;
};

}  // namespace quandrel
