#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// A component, such as a mask, that keeps the pointer off part of what is under its object.
class HitFilter {
 public:
  virtual ~HitFilter() = default;
  virtual bool LetsThrough(Vec2 worldPoint) const = 0;
};

// The objects whose graphics take hits at a screen point, topmost first.
Refs<Object> HitAll(Vec2 screenPoint);
// The topmost of them, or none.
Ref<Object> Hit(Vec2 screenPoint);

// The nearest object, from this one up, with a running component that is a Handler.
template <class Handler>
Ref<Object> HandlerOf(Ref<Object> object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
    }
  }
  return nullptr;
}

}  // namespace quandrel
