#pragma once

#include "engine/render/label.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

// Offers help in a level for a rewarded advert. It stays open if the advert is not watched.
class OfferPopup : public BasePopup {
 protected:
  // The button that declines appears a moment after the popup has opened.
  void Offer(Ref<Button> accept, const char* adLocation, Action reward, Ref<Button> decline);
  virtual bool HasAdvert() const { return true; }
};

class PopupPreHint : public OfferPopup {
  void OnCreate() override;

  FIELD(Ref<Button>, _hintBtn);
  FIELD(Ref<Button>, _closeBtn);
};

class PopupSkip : public OfferPopup {
  void OnCreate() override;

  FIELD(Ref<Button>, _skipBtn);
  FIELD(Ref<Button>, _closeBtn);
};

class TimeOfferPopup : public OfferPopup {
 public:
  // What grants the time.
  void Init(Action callback) { _callback = std::move(callback); }

 protected:
  void OfferTime(const char* adLocation);

 private:
  void OnStart() override;

  FIELD(Ref<Button>, _continueBtn);
  FIELD(Ref<Button>, _giveUpBtn);
  FIELD(Ref<Label>, _timeTxt);
  Action _callback;
};

// When the player asks.
class PopupMoreTime : public TimeOfferPopup {
  void OnCreate() override;
};

// When the clock reaches zero.
class PopupTimeOut : public TimeOfferPopup {
  void OnCreate() override;
  bool HasAdvert() const override;
};

}  // namespace quandrel
