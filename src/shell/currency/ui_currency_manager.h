#pragma once

#include "core/currency.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/singleton.h"

namespace quandrel {

class UIReward : public Component {
 public:
  FIELD(Ref<Label>, AmountTxt);
  FIELD(Ref<Image>, RewardIcon);
};

// Gives and takes currency with a show: the stored amount counts to its new value.
class UICurrencyManager : public Singleton<UICurrencyManager> {
 public:
  // Only hints can be claimed. The reward is shown for two seconds first.
  void ClaimSingleCurrency(Currency currency, int value, Action callback = nullptr);
  void SpendCurrency(Currency currency, int value);

  // Where on the screen the next reward comes from.
  void SetStartTransform(Ref<Node> start) { _currentStartTransform = start; }
  Ref<Node> StartTransform() const { return _currentStartTransform; }

 private:
  Routine Claim(int value, Action callback);
  Tween Count(Currency currency, int change, float seconds);

  FIELD(Ref<Object>, _container);
  FIELD(Ref<Object>, _rewardContainer);
  FIELD(Refs<UIReward>, _listRewards);
  Ref<Node> _currentStartTransform;
};

}  // namespace quandrel
