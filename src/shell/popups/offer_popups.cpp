/*
 * Wires the popups that trade a rewarded advert for help in a level. Offer sets the open and close
 * hooks and both buttons, and its callers differ in the advert location, the reward and the
 * buttons they pass. The time offers send their reward through the callback held by
 * TimeOfferPopup.
 */
#include "shell/popups/offer_popups.h"

#include "core/gameplay_manager.h"
#include "services/game_service_manager.h"

namespace quandrel {

REGISTER_COMPONENT(PopupPreHint);
REGISTER_COMPONENT(PopupSkip);
REGISTER_COMPONENT(PopupMoreTime);
REGISTER_COMPONENT(PopupTimeOut);

void OfferPopup::Offer(Ref<Button> accept, const char* adLocation, Action reward,
                       Ref<Button> decline) {
  constexpr float kDeclineDelay = 2;
  // HasAdvert is asked again at each opening, so a switch fetched after OnCreate still counts.
  openAction = [this] { UseNoAdLayoutIf(GameServiceManager::IsCheat() || !HasAdvert()); };
  openCompleteAction = [this, decline] {
    if (HasAdvert()) ShowMrec();
    RevealAfter(kDeclineDelay, decline);
  };
  closeAction = GameServiceManager::HideMrec;

  CloseOnClick(decline);
  // The handler keeps adLocation as a bare pointer until a press, so it must point to text that
  // lasts, such as a literal.
  OnClick(accept, [=, this] {
    const int level = GameplayManager::Instance()->LevelId();
    GameServiceManager::ShowRewardedAdInGame(this, adLocation, level, [=, this](bool watched) {
      if (!watched) return;
      reward();
      Close();
    });
  });
}

void PopupPreHint::OnCreate() {
  Offer(_hintBtn, "get_hint", [] { GameplayManager::Instance()->Hint(); }, _closeBtn);
}

void PopupSkip::OnCreate() {
  Offer(_skipBtn, "skip_level", [] { GameplayManager::Instance()->SkipLevel(); }, _closeBtn);
}

void TimeOfferPopup::OfferTime(const char* adLocation) {
  // Reads _callback when the reward falls due, so Init may come after OnCreate. With none set, a
  // watched advert just closes the popup.
  const auto grantTime = [this] {
    if (_callback) _callback();
  };
  Offer(_continueBtn, adLocation, grantTime, _giveUpBtn);
}

void TimeOfferPopup::OnStart() {
  const auto& seconds = GameServiceManager::RemoteConfigValue().Get("moreTime_Duration");
  _timeTxt->SetText(fmt::format("+{}s", seconds.StringValue()));
}

void PopupMoreTime::OnCreate() { OfferTime("get_more_time"); }

void PopupTimeOut::OnCreate() { OfferTime("popup_more_time"); }

bool PopupTimeOut::HasAdvert() const { return RemoteSwitch("enableMREC_popupTimeOut"); }

}  // namespace quandrel
