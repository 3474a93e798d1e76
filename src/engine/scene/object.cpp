/*
 * Keeps the tree of objects and carries out the Node operations, which go through _object and so
 * work alike from an object or a component on it. SetParentKeepingLocal keeps a child's parent
 * link and the parent's list in step. The active state is stored per object and spread downwards,
 * whereas pausing is worked out on demand by climbing the parents.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace quandrel {

Object::Object(std::string name) : _name(std::move(name)) { _object = this; }

Object::~Object() = default;

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Set before RefreshRunning, which reads the active state through it.
  attached._object = this;
  World::Current().NoteChange();
  attached.RefreshRunning();
  return attached;
}

// Searches level by level and stops after the first level with a match, so a door two levels down
// is not reported when there is one directly below. The object `skip` is passed over with all
// under it.
std::vector<Object*> Object::FindAll(std::string_view name, const Object* skip) const {
  std::vector<Object*> found;
  std::vector<const Object*> generation{this}, next;
  for (; found.empty() && !generation.empty(); generation.swap(next)) {
    next.clear();
    for (const Object* parent : generation) {
      for (const Ref<Object>& child : parent->_children) {
        if (child.Pointer() == skip) continue;
        (child->_name == name ? found.push_back(&*child) : next.push_back(&*child));
      }
    }
  }
  return found;
}

// Every flag is settled before any callback runs, so that a callback sees the whole change.
void Object::RefreshActive() {
  Refs<Component> affected;
  SpreadActive(affected);
  for (const Ref<Component>& component : affected) {
    // Tested at each turn, since callbacks have run since the list was made.
    if (component) component->RefreshRunning();
  }
}

void Object::SpreadActive(Refs<Component>& affected) {
  const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // A child's state follows from this one and its own flag, so nothing below can have changed
  // either. Hiding an object under a hidden parent ends here, with no callbacks.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  // Fibers remember this count from their start, which is how a deactivation ends routines without
  // visiting them.
  if (!active) ++_deactivations;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const Ref<Object>& child : _children) child->SpreadActive(affected);
}

void Object::Unlink() {
  if (_parent) std::erase(_parent->_children, Ref<Object>(this));
  _parent = nullptr;
}

const std::string& Node::Name() const { return _object->_name; }
void Node::SetName(std::string name) { _object->_name = std::move(name); }
const std::string& Node::Tag() const { return _object->_tag; }
void Node::SetTag(std::string tag) { _object->_tag = std::move(tag); }

// A nameless object adds no slash: a nameless root above room and door gives "room/door".
std::string Node::Path() const {
  const std::string above = _object->_parent ? _object->_parent->Path() : "";
  return above.empty() || Name().empty() ? above + Name() : above + "/" + Name();
}

bool Node::IsActiveSelf() const { return _object->_activeSelf; }
bool Node::IsActiveInHierarchy() const { return _object->_activeInHierarchy; }

void Node::SetActive(bool active) {
  if (_object->_activeSelf != active) World::Current().NoteChange();
  _object->_activeSelf = active;
  _object->RefreshActive();
}

void Node::DestroyObject() { World::Current().Destroy(*_object); }

bool Node::IsPaused() const {
  const World& world = World::Current();
  // Spares the climb in the usual case, as this is asked for each fiber that may be due.
  if (!world.AnyPaused() && !world.IsSuspended()) return false;
  bool suspended = world.IsSuspended();
  for (const Object* object = _object; object; object = object->_parent) {
    // A pause anywhere up the chain outweighs _runsWhileSuspended, so the climb goes on after that
    // flag is found.
    if (object->_paused) return true;
    if (object->_runsWhileSuspended) suspended = false;
  }
  return suspended;
}

void Node::SetPaused(bool paused) {
  // Setting the same value twice must not reach the world's count of paused objects.
  if (_object->_paused == paused) return;
  _object->_paused = paused;
  World::Current().CountPaused(paused);
}

Ref<Object> Node::Parent() const { return _object->_parent; }
const Refs<Object>& Node::Children() const { return _object->_children; }

void Node::SetParentKeepingLocal(Ref<Node> parent) {
  Object& newParent = parent->GetObject();
  if (&newParent == _object->_parent) return;
  // A loop of parents would keep the climbs in Path and IsPaused from ending. Checked before
  // Unlink, so the tree is untouched when this throws.
  if (newParent.IsSelfOrUnder(*this))
    throw std::logic_error(Path() + " cannot be put under itself");
  _object->Unlink();
  _object->_parent = &newParent;
  newParent._children.push_back(_object);
  _object->Moved();
  // Left until the new parent is in place, so a move between two active parents runs no activation
  // callbacks.
  _object->RefreshActive();
}

bool Node::IsSelfOrUnder(const Node& ancestor) const {
  const Object* object = _object;
  while (object && object != ancestor._object) object = object->_parent;
  return object != nullptr;
}

// Needs a parent, as do the two setters below.
int Node::SiblingIndex() const {
  const Refs<Object>& siblings = Parent()->_children;
  return static_cast<int>(std::ranges::find(siblings, Ref<Object>(_object)) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Refs<Object>& siblings = Parent()->_children;
  // Taken out first, so the index counts places among the others: in A B C D, moving A to 2 gives
  // B C A D.
  std::erase(siblings, Ref<Object>(_object));
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  _object);
  World::Current().NoteChange();
}

// With four children this passes 4, which is clamped to 3 once the object is out of the list.
void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Parent()->_children.size())); }

Ref<Object> Node::AddChild(std::string name) {
  Object& child = World::Current().Create(std::move(name));
  child.SetParentKeepingLocal(this);
  return child;
}

// Follows only the first match for each name: for "a/b", if the first a has no b under it, the
// result is none, whatever another a holds.
Ref<Object> Node::Find(std::string_view path) const {
  Object* object = _object;
  for (const std::string_view name : Split(path, '/')) {
    const std::vector<Object*> found = object->FindAll(name);
    if (found.empty()) return nullptr;
    object = found.front();
  }
  return object;
}

float Node::Alpha() const { return _object->_alpha; }
void Node::SetAlpha(float alpha) {
  // Compared after clamping, so 1.5 on an opaque object does not count as a change.
  if (_object->_alpha != Clamp01(alpha)) World::Current().NoteChange();
  _object->_alpha = Clamp01(alpha);
}
bool Node::BlocksHits() const { return _object->_blocksHits; }
void Node::SetBlocksHits(bool blocks) { _object->_blocksHits = blocks; }
Sorting Node::GetSorting() const { return _object->_sorting; }
void Node::SetSorting(Sorting sorting) {
  _object->_sorting = sorting;
  World::Current().NoteChange();
}
void Node::SetSortingOrder(int order) {
  _object->_sorting.order = order;
  World::Current().NoteChange();
}

}  // namespace quandrel
