#include "levels/kit/kit.h"
#include "shell/localization/text_key.h"

namespace quandrel {

// A line that answers a fair try which is not a step: the item let go over `area` or, where there
// is no area, pulled at while it is still locked.
class Remark : public Component {
  void OnStart() override {
    if (_area) OnReleasedOver(this, _item, _area, [this] { Speak(); });
  }

  // It only starts a wobble and a line, which show through their own tweens and setters.
  void Tick() override {
    HeldStill();
    if (_area || !_item->Touched() || _item->Interactable()) return;
    if (!_wobble.IsActive()) _wobble = PunchRotation(_item, 6, 0.3f);
    Speak();
  }

  void Speak() { Say(_dialog, _key.Name(), 2.5f); }

  FIELD(Ref<DraggableObject>, _item);
  OPTIONAL_FIELD(Ref<Area>, _area);
  FIELD(TextKey, _key);
  FIELD(Ref<LevelDialog>, _dialog);
  Tween _wobble;
};

REGISTER_COMPONENT(Remark);

}  // namespace quandrel
