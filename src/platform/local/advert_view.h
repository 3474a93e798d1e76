/*
 * Binds the parts of an advert's content to fields, and turns its click and close operations into
 * events for whoever built it.
 */
#pragma once

#include "engine/scene/component.h"
#include "platform/local/promotion.h"

namespace quandrel {

class Image;
class Label;

// The root of each advert in content/adverts.
class AdvertView : public Component {
 public:
  using Source = std::function<Promotion()>;

  void Promote(Source source);
  // The visible state is itself the record of the reward. An advert without that part never earns
  // one.
  bool HasEarnedReward() const { return _advertRewarded && _advertRewarded->IsActiveSelf(); }

  Event<> onClick, onClose;

 private:
  OPERATION(Click) { onClick.Raise(); }
  OPERATION(Close) { onClose.Raise(); }

  void OnActivate() override;
  Routine KeepPromotionCurrent();
  Routine CountDownToReward();
  void Redraw();

  OPTIONAL_FIELD(Ref<Label>, _advertHeadline);
  FIELD(Ref<Label>, _advertLine);
  FIELD(Ref<Label>, _advertCall);
  FIELD(Ref<Image>, _advertPicture);
  FIELD(Ref<Object>, _advertMascot);

  // A rewarded advert has these.
  FIELD(float, _rewardSeconds, 3);
  // CountDownToReward starts when `_advertRewarded` is bound and uses the other three unchecked,
  // so content with that one needs them all.
  OPTIONAL_FIELD(Ref<Object>, _advertWaiting);
  OPTIONAL_FIELD(Ref<Label>, _secondsLeft);
  OPTIONAL_FIELD(Ref<Image>, _rewardProgress);
  OPTIONAL_FIELD(Ref<Object>, _advertRewarded);

  Source _source;
  Promotion _shown;
};

}  // namespace quandrel
