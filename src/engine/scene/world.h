#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/base/per_engine.h"
#include "engine/scene/component.h"

namespace quandrel {

// Owns every object and gives the components their callbacks.
class World : public PerEngine<World> {
 public:
  enum class Phase { PhysicsTick, Tick, Animate, LateTick, UpdateLayout, Count };

  World();
  ~World();

  // The root of all objects. Its rectangle is the whole screen.
  Object& Canvas() const { return *_canvas; }

  // An object with no parent yet.
  Object& Create(std::string name);
  void Destroy(Object& object);
  void Destroy(Component& component);
  void QueueStart(Component& component) { _waitingToStart.push_back(component); }

  bool IsSuspended() const { return _suspended; }
  void SetSuspended(bool suspended) { _suspended = suspended; }
  // Whether any object at all is paused: most frames none is, and nothing need be asked again.
  bool AnyPaused() const { return _pausedObjects > 0; }
  void CountPaused(bool paused) { _pausedObjects += paused ? 1 : -1; }

  void RunStarts();
  void Run(Phase phase);
  void RunDestruction();
  void DestroyEverything();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  // Counts what may have changed the picture: a callback, routine or tween that ran, and a change
  // made through an object's own setters. A frame in which it stays the same looks like the last,
  // but for public fields changed outside any callback.
  void NoteChange() { ++_changes; }
  uint64_t Changes() const { return _changes; }

 private:
  template <class Callback>
  void Broadcast(Callback callback);
  void Retire(Component& component);
  void Free(const Refs<Object>& objects, const Refs<Component>& components);

  std::unordered_map<const Object*, std::unique_ptr<Object>> _objects;
  Object* _canvas = nullptr;
  Refs<Component> _waitingToStart;
  std::array<Refs<Component>, static_cast<size_t>(Phase::Count)> _phases;
  Refs<Object> _doomedObjects;
  Refs<Component> _doomedComponents;
  bool _suspended = false;
  int _pausedObjects = 0;
  uint64_t _changes = 0;
};

}  // namespace quandrel
