/*
 * Runs the game frame by frame in a fixed order: clock, scenes and posted callbacks, then input,
 * game logic, layout and drawing, and destruction last. Systems owns everything a frame works on,
 * while most of the static functions pass straight on to the current World.
 */
#include "engine/engine.h"

#include <mutex>

#include "engine/assets/asset_loader.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_runner.h"

namespace quandrel {

// Members are made from the top down and destroyed from the bottom up, so the world is there
// before the other systems and outlives them.
struct Engine::Systems {
  World world;
  Scheduler scheduler;
  Scenes scenes;
  Input input;
  Physics physics;
  TweenRunner tweens;
  AudioMixer audioMixer;
  AssetLoader assetLoader;

  std::mutex postedMutex;
  std::vector<Action> posted;
};

Engine::Engine() {
  // The clock is static and outlives an engine, so it is set back before the systems of a new one
  // are made.
  Time::_frame = 0;
  Time::_unscaledDelta = 0;
  Time::_now = Time::_unscaledNow = 0;
  Time::_scale = 1;
  _systems = std::make_unique<Systems>();
}

// Done here, while every system still exists for the objects that are being destroyed.
Engine::~Engine() { _systems->world.DestroyEverything(); }

void Engine::Step(float seconds, const std::function<void()>& draw) {
  World& world = _systems->world;
  Scheduler& scheduler = _systems->scheduler;

  AdvanceClock(seconds);
  _systems->scenes.ActivatePending();
  RunPosted();

  Time::_readingInput = true;
  scheduler.Run(Wait::Moment::FrameStart);
  _systems->input.Dispatch();
  Time::_readingInput = false;

  world.RunStarts();
  _systems->physics.Run();
  world.Run(World::Phase::Tick);
  scheduler.Run(Wait::Moment::Usual, Fiber::Kind::Routine);
  _systems->tweens.Run();
  scheduler.Run(Wait::Moment::Usual, Fiber::Kind::Task);

  // Whatever this frame has shown is started before it is posed, laid out and drawn.
  world.RunStarts();
  world.Run(World::Phase::Animate);
  world.Run(World::Phase::LateTick);
  world.Run(World::Phase::UpdateLayout);
  if (draw) draw();

  scheduler.Run(Wait::Moment::EndOfFrame);
  // Waits until the frame is drawn and the end-of-frame fibers have run.
  world.RunDestruction();
  scheduler.Sweep();
}

void Engine::AdvanceClock(float seconds) {
  ++Time::_frame;
  Time::_unscaledDelta = seconds;
  Time::_unscaledNow += seconds;
  Time::_now += Time::Delta();
}

void Engine::RunPosted() {
  // The list is swapped out under the lock and run without it. A callback may therefore call Post,
  // which would otherwise lock the same mutex twice; what it posts runs in the next frame.
  std::vector<Action> due;
  {
    const std::lock_guard lock(_systems->postedMutex);
    due.swap(_systems->posted);
  }
  if (!due.empty()) _systems->world.NoteChange();
  for (const Action& callback : due) Guarded(callback);
}

void Engine::Post(std::function<void()> callback) {
  Systems& systems = *Current()._systems;
  const std::lock_guard lock(systems.postedMutex);
  systems.posted.push_back(std::move(callback));
}

Object& Engine::Canvas() { return World::Current().Canvas(); }
uint64_t Engine::Changes() { return World::Current().Changes(); }
void Engine::SetSuspended(bool suspended) { World::Current().SetSuspended(suspended); }
bool Engine::IsSuspended() { return World::Current().IsSuspended(); }
void Engine::NotifyPause(bool paused) { World::Current().NotifyPause(paused); }
void Engine::NotifyFocus(bool focused) { World::Current().NotifyFocus(focused); }
void Engine::NotifyQuit() { World::Current().NotifyQuit(); }

}  // namespace quandrel
