#include "levels/kit/number_meter.h"

#include "engine/content/template.h"

namespace quandrel {

REGISTER_COMPONENT(NumberMeter);

void NumberMeter::ShowValue(int value) {
  _value = value;
  _valueText->UpdateParam(value);
}

void NumberMeter::Add(int change) { ShowChange(_value + change, change); }

void NumberMeter::ShowChange(int value, int change) {
  ShowValue(value);
  KillTweens(_valueText, true);
  PunchScale(_valueText, {0.2f, 0.2f}, 0.3f);

  // A change that follows another before it is gone floats below it, so that both can be read.
  const Ref<Label> label = Clone(_changeText, _changeText->Parent());
  label->SetLocalPosition(_changeText->LocalPosition() - Vec2{0, kStackStep * _inFlight});
  const Vec2 offset = label->Position() - _changeText->Position();
  ++_inFlight;
  label->SetText(fmt::format("{:+}", change));
  label->Show();
  Fade(label, 0, 1).SetEase(Ease::InQuad);
  Move(label, _changeTarget->Position() + offset, 1).OnComplete([label, meter = Ref(this)] {
    if (meter) --meter->_inFlight;
    label->DestroyObject();
  });
}

}  // namespace quandrel
