#pragma once

#include "engine/base/log.h"
#include "engine/content/field.h"
#include "engine/content/registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"

// Declares `void name()` as an operation that content can call: onClick="door.Open".
#define OPERATION(name)                                                                    \
  [[maybe_unused]] bool name##IsAnOperation = DeclareOperation(#name, [this] { name(); }); \
  void name()

namespace quandrel {

// Behaviour on a scene object. docs/architecture.md gives the order of the callbacks in a frame.
class Component : public Tweener {
 public:
  // A disabled component gets no frame or pointer callbacks; its routines go on.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }
  // Only this component, at the end of the frame.
  void DestroyComponent();

  // Runs the routine up to its first wait, and from then on in the frame loop. It ends when the
  // object is deactivated; a task only when the component is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartTask(Routine routine);
  // For a coroutine lambda, which is kept alive while it runs.
  RoutineHandle StartRoutine(std::function<Routine()> body);
  RoutineHandle StartTask(std::function<Routine()> body);
  void StopAllRoutines();

  // Empty when there is no OPERATION of that name.
  Action FindOperation(std::string_view name) const;

  // What it does to drawing, asked of every component in every frame that is drawn: cheaper than
  // asking each its type.
  enum class Drawing : uint8_t { None, Graphic, RectMask, Mask };
  virtual Drawing DrawingRole() const { return Drawing::None; }

 protected:
  // After content has bound the fields, whether the object is active or not: the place to check
  // them (throw FieldError) and to work out what follows from them.
  virtual void OnLoaded() {}
  // Once, the first time the object is active.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  // Once, before the component's first Tick.
  virtual void OnStart() {}
  virtual void OnDeactivate() {}
  // Only if OnCreate ran.
  virtual void OnDestroyed() {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  bool DeclareOperation(std::string_view name, Action action);

  // Said in a Tick, Animate or LateTick that changed nothing this frame, as motion held still
  // between its steps does: a frame in which everything held still is not drawn.
  void HeldStill() { _heldStill = true; }

 private:
  friend class Object;
  friend class SceneBuilder;
  friend class World;

  // Each frame. A component that does not override one of these is dropped from that phase the
  // first time it is called, which is why they are private: an override must not call them.
  virtual void PhysicsTick();
  virtual void Tick();
  virtual void Animate();
  virtual void LateTick();
  virtual void UpdateLayout();

  void RefreshRunning();

  std::vector<std::pair<std::string_view, Action>> _operations;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _destroyed = false;
  bool _ignoredPhase = false;
  bool _heldStill = false;
};

}  // namespace quandrel
