#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/node.h"

namespace quandrel {

struct Blueprint;

// A rectangle in the scene's tree, which carries components. Its operations are those of Node.
class Object final : public Node {
 public:
  ~Object() override;

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // The component as a plain pointer, which also finds interfaces such as pointer handlers.
  // The last two answers are kept, as the same few are asked of an object frame after frame.
  template <class T>
  T* FindComponent() const {
    const std::type_info* asked = &typeid(T);
    for (const Answer& answer : _answers) {
      if (answer.asked == asked) return static_cast<T*>(answer.found);
    }
    T* found = nullptr;
    for (const auto& component : _components) {
      if ((found = dynamic_cast<T*>(component.get()))) break;
    }
    _answers[_nextAnswer] = {asked, found};
    _nextAnswer = 1 - _nextAnswer;
    return found;
  }
  Component& Attach(std::unique_ptr<Component> component);

  // Exempts the object and all under it from Engine::SetSuspended.
  void SetRunsWhileSuspended(bool runs) { _runsWhileSuspended = runs; }
  bool IsBeingDestroyed() const { return _destroyed; }
  // Changes whenever the object stops being active in the hierarchy.
  uint32_t Deactivations() const { return _deactivations; }

  // What content the object was built from, if any.
  const std::shared_ptr<const Blueprint>& GetBlueprint() const { return _blueprint; }
  void SetBlueprint(std::shared_ptr<const Blueprint> blueprint) {
    _blueprint = std::move(blueprint);
  }

  // Every object under this one that has the name and is least deep, leaving out one branch.
  std::vector<Object*> FindAll(std::string_view name, const Object* skip = nullptr) const;

 private:
  friend class Node;
  friend class World;

  explicit Object(std::string name);

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void InvalidatePose();
  // Its place has changed, and with it the picture.
  void Moved();
  void RefreshActive();
  void SpreadActive(Refs<Component>& affected);
  void Unlink();
  void ForgetAnswers() { _answers = {}; }

  struct Answer {
    const std::type_info* asked = nullptr;
    void* found = nullptr;  // as the type asked for
  };

  std::string _name;
  std::string _tag;
  Object* _parent = nullptr;
  Refs<Object> _children;
  std::vector<std::unique_ptr<Component>> _components;
  mutable std::array<Answer, 2> _answers;
  mutable int _nextAnswer = 0;
  std::shared_ptr<const Blueprint> _blueprint;

  Vec2 _anchoredPosition;
  Vec2 _sizeDelta;
  Vec2 _pivot{0.5f, 0.5f};
  Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 _scale{1, 1};
  float _rotation = 0;
  Affine _localToWorld;
  bool _poseValid = false;

  float _alpha = 1;
  bool _blocksHits = true;
  Sorting _sorting;

  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _paused = false;
  bool _runsWhileSuspended = false;
  bool _destroyed = false;
  uint32_t _deactivations = 0;
};

template <class T>
Ref<T> Node::Get() const {
  if constexpr (std::is_base_of_v<T, Object>) {
    return _object;
  } else {
    return _object->FindComponent<T>();
  }
}

template <class T>
Ref<T> Node::GetInParents() const {
  for (const Object* object = _object; object; object = object->_parent) {
    if (const Ref<T> found = object->Get<T>()) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Node::GetInChildren() const {
  Ref<T> found = Get<T>();
  for (size_t i = 0; !found && i < Children().size(); ++i)
    found = Children()[i]->GetInChildren<T>();
  return found;
}

template <class T>
Refs<T> Node::GetAllInChildren() const {
  Refs<T> found;
  const auto gather = [&found](const auto& recurse, const Object& object) -> void {
    if (const Ref<T> own = object.Get<T>()) found.push_back(own);
    for (const Ref<Object>& child : object.Children()) recurse(recurse, *child);
  };
  gather(gather, *_object);
  return found;
}

template <class T>
Ref<T> Node::Add() {
  return static_cast<T&>(_object->Attach(std::make_unique<T>()));
}

}  // namespace quandrel
