#pragma once

#include <functional>
#include <memory>

#include "engine/base/per_engine.h"

namespace quandrel {

class Object;

// The game's logic, frame by frame. It needs no window, renderer or sound card. One at a time.
class Engine : public PerEngine<Engine> {
 public:
  Engine();
  ~Engine();

  // Runs one frame. `draw` is called at the moment when the frame is to be drawn.
  void Step(float seconds, const std::function<void()>& draw = nullptr);

  // The root of all objects; its rectangle is the whole screen.
  static Object& Canvas();
  // Grows whenever the picture may have changed (World::NoteChange).
  static uint64_t Changes();
  // Runs the callback at the start of the next frame. Safe on any thread.
  static void Post(std::function<void()> callback);

  // Pauses every object except those that run while suspended, as a full-screen advert does.
  static void SetSuspended(bool suspended);
  static bool IsSuspended();

  // What the window, or an advert, tells every active component.
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

  // Wishes for whoever runs the frame loop.
  static void RequestQuit() { Current()._quitRequested = true; }
  static bool QuitRequested() { return Current()._quitRequested; }
  static void SetTargetFrameRate(int rate) { Current()._targetFrameRate = rate; }
  static int TargetFrameRate() { return Current()._targetFrameRate; }

 private:
  struct Systems;

  void AdvanceClock(float seconds);
  void RunPosted();

  std::unique_ptr<Systems> _systems;
  bool _quitRequested = false;
  int _targetFrameRate = 60;
};

}  // namespace quandrel
