#pragma once

#include "engine/render/mask.h"

namespace quandrel {

// Shows its object only inside another's rectangle, wherever that goes. With no target, or while
// it is disabled, nothing is clipped.
class ClipRectToTarget : public Component {
 public:
  Ref<Object> Target() const { return _target; }
  void SetTarget(Ref<Object> target);

 protected:
  void OnLoaded() override { _mask = Add<RectMask>(); }
  void OnActivate() override { SetTarget(_target); }
  void OnDeactivate() override { _mask->SetEnabled(false); }

 private:
  OPTIONAL_FIELD(Ref<Object>, _target);
  Ref<RectMask> _mask;
};

}  // namespace quandrel
