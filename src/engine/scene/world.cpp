/*
 * Takes components from their queued start through the phases of a frame to their destruction.
 * RunStarts enters a started component in the list of each phase, and Run calls a list and drops
 * its dead entries. Destroy only queues; RunDestruction later hides, gathers, retires and frees,
 * and repeats until callbacks have queued nothing more. Callbacks to components go through
 * Guarded, so one that throws a std::exception does not keep the rest from running.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/routine/scheduler.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

void GatherComponents(const Object& root, Refs<Component>& components) {
  for (const auto& component : root.Components()) components.push_back(component.get());
  for (const Ref<Object>& child : root.Children()) GatherComponents(*child, components);
}

}  // namespace

World::World() : _canvas(&Create("")) {
  _canvas->SetSize(Screen::CanvasSize());
  _canvas->RefreshActive();
}

World::~World() = default;

Object& World::Create(std::string name) {
  auto* object = new Object(std::move(name));
  _objects.emplace(object, object);
  NoteChange();
  return *object;
}

void World::Destroy(Object& object) {
  if (&object == _canvas) throw std::logic_error("the canvas cannot be destroyed");
  if (!std::exchange(object._destroyed, true)) _doomedObjects.push_back(object);
  NoteChange();
}

void World::Destroy(Component& component) {
  // A component can be queued twice, or along with its object. Retire passes over the repeat by
  // its _destroyed flag, and Free because the Ref is dead by then.
  _doomedComponents.push_back(component);
  NoteChange();
}

void World::RunStarts() {
  // Indexed, because starting one component can queue more.
  for (size_t i = 0; i < _waitingToStart.size(); ++i) {
    Component* component = _waitingToStart[i].Pointer();
    if (!component || !component->_running || component->_started) continue;
    component->_started = true;
    NoteChange();
    // Entered before OnStart runs, so a component whose OnStart throws still gets its phases.
    for (Refs<Component>& phase : _phases) phase.push_back(component);
    Guarded([component] { component->OnStart(); });
  }
  // What stays is a component that was passed over as not running and then set running by a later
  // OnStart. It starts on the next call.
  std::erase_if(_waitingToStart, [](const Ref<Component>& component) {
    return !component || component->_started || !component->_running;
  });
}

void World::Run(Phase phase) {
  static constexpr std::array kCallbacks{&Component::PhysicsTick, &Component::Tick,
                                         &Component::Animate, &Component::LateTick,
                                         &Component::UpdateLayout};
  const auto callback = kCallbacks[static_cast<size_t>(phase)];
  // The callbacks run inside erase_if, so nothing may add to this list meanwhile. New components
  // wait in _waitingToStart until RunStarts. Destruction must wait too, as the component's flags
  // are read after its callback.
  std::erase_if(_phases[static_cast<size_t>(phase)], [&](const Ref<Component>& component) {
    if (!component) return true;
    if (!component->_running) return false;
    // What is paused is still drawn, so it is still laid out.
    if (phase != Phase::UpdateLayout && component->IsPaused()) return false;
    Guarded([&] { (*component.*callback)(); });
    // Laying out changes only what others changed, through setters that say so. The other phases
    // may change public fields, unless the component held still.
    if (!std::exchange(component->_heldStill, false) && phase != Phase::UpdateLayout) NoteChange();
    // A component whose callback left _ignoredPhase set drops out of this phase's list but stays
    // in the others.
    return std::exchange(component->_ignoredPhase, false);
  });
}

void World::RunDestruction() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    // The queues are emptied before any callback runs, so whatever a callback destroys lands in
    // the next round.
    const Refs<Object> roots = std::exchange(_doomedObjects, {});
    Refs<Component> components = std::exchange(_doomedComponents, {});
    for (const Ref<Object>& root : roots) {
      if (root) root->Hide();
    }
    for (const Ref<Object>& root : roots) {
      if (root) GatherComponents(*root, components);
    }
    for (const Ref<Component>& component : components) {
      if (component) Retire(*component);
    }
    Free(roots, components);
  }
}

void World::Retire(Component& component) {
  if (std::exchange(component._destroyed, true)) return;
  component.SetEnabled(false);
  // OnDestroyed comes after disabling, and only for a component that was created.
  if (component._created) Guarded([&] { component.OnDestroyed(); });
}

void World::Free(const Refs<Object>& roots, const Refs<Component>& components) {
  Refs<Object> objects;
  for (const Ref<Object>& root : roots) {
    if (!root) continue;
    root->Unlink();
    for (const Ref<Object>& object : root->GetAllInChildren<Object>()) objects.push_back(object);
  }

  // A routine's locals may still refer to its component, so routines go between the two loops.
  std::vector<std::unique_ptr<Component>> retired;
  for (const Ref<Component>& component : components) {
    if (!component) continue;
    auto& siblings = component->GetObject()._components;
    const auto slot = std::ranges::find(siblings, &*component, &std::unique_ptr<Component>::get);
    retired.push_back(std::move(*slot));
    siblings.erase(slot);
    // From here on Refs to the component read as none, while its memory lasts until the sweep is
    // over.
    retired.back()->CutLifeline();
  }
  Scheduler::Current().Sweep();
  retired.clear();
  for (const Ref<Object>& object : objects) {
    // A paused object that goes must leave the count, or AnyPaused would stay true without it.
    if (object->_paused) CountPaused(false);
    _objects.erase(object.Pointer());
  }
}

void World::DestroyEverything() {
  // OnDestroyed may put new objects under the canvas, so this repeats until a pass leaves none.
  while (!_canvas->Children().empty()) {
    for (const Ref<Object>& child : _canvas->Children()) Destroy(*child);
    RunDestruction();
  }
}

template <class Callback>
void World::Broadcast(Callback callback) {
  Refs<Component> components;
  GatherComponents(*_canvas, components);
  // The list is a snapshot, so callbacks may change the tree. Each component is checked at its
  // turn, as an earlier callback may have hidden it.
  for (const Ref<Component>& component : components) {
    if (component && component->IsActiveInHierarchy()) Guarded([&] { callback(*component); });
  }
}

void World::NotifyPause(bool paused) {
  NoteChange();
  Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void World::NotifyFocus(bool focused) {
  NoteChange();
  Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void World::NotifyQuit() {
  Broadcast([](Component& component) { component.OnAppQuit(); });
}

}  // namespace quandrel
