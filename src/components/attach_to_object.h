#pragma once

#include "engine/scene/component.h"

namespace quandrel {

NAMED_ENUM(RotateType, Free, FixedWorldSpace, FixedToTarget);

// Keeps the distance from its target that it had at the start. It never swings round the target.
class AttachToObject : public Component {
 public:
  FIELD(Ref<Object>, target);
  FIELD(RotateType, rotateType);

 protected:
  void OnStart() override;

 private:
  void Tick() override;

  Vec2 _offsetPosition;
  float _offsetRotation = 0;
  float _startRotation = 0;
};

}  // namespace quandrel
