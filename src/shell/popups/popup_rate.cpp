/*
 * Takes a star rating and sends it one of two ways. A tap on a star stores the rating and reshapes
 * the panel, and the rate button then records it and opens the review or a mail link. Both steps
 * ask CanRateInApp, so the panel shown matches the route taken.
 */
#include "shell/popups/popup_rate.h"

#include "core/game_data_manager.h"
#include "platform/device.h"
#include "services/game_service_manager.h"

namespace quandrel {
namespace {

constexpr float kHeightWithThanks = 484;
constexpr float kHeightWithFeedback = 702;
constexpr float kResizeSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(PopupRate);

void PopupRate::OnCreate() {
  // The rating starts at 5, so the first opening can show the advert before a star is tapped.
  openCompleteAction = [this] { ShowAdvertIfWanted(); };
  closeAction = GameServiceManager::HideMrec;
  CloseOnClick(_closeButton);
  OnClick(_rateButton, [this] { OnRateClick(); });
  for (int i = 0; i < std::ssize(_listStar); ++i)
    OnClick(_listStar[i], [this, i] { OnStarClick(i); });
}

void PopupRate::ShowAdvertIfWanted() {
  // The feedback box takes the advert's room.
  if (CanRateInApp() && RemoteSwitch("enableMREC_popupRate")) ShowMrec();
}

void PopupRate::OnStarClick(int index) {
  // Must come first, as CanRateInApp reads it below. Index 3 gives 4 stars and the thanks, index 2
  // gives 3 and the feedback box.
  _starRate = index + 1;
  const float height = CanRateInApp() ? kHeightWithThanks : kHeightWithFeedback;
  // Stops a resize left from an earlier tap, which would pull the panel towards another height.
  KillTweens(_panelRect);
  Resize(_panelRect, {_panelRect->SizeDelta().x, height}, kResizeSeconds);
  _feedbackInput->SetActive(!CanRateInApp());
  _enjoyGO->SetActive(CanRateInApp());
  if (!CanRateInApp()) GameServiceManager::HideMrec();
  ShowAdvertIfWanted();
  for (int i = 0; i < std::ssize(_listStar); ++i)
    _listStar[i]->Children().at(1)->SetActive(i <= index);
}

void PopupRate::OnRateClick() {
  LogDebug("Rating {} Stars!", _starRate);
  GameDataManager::Instance()->RatePopupRate(_starRate);
  if (CanRateInApp()) {
    GameServiceManager::Rate();
  } else {
    Device::OpenUrl(FeedbackLink());
  }
  Close();
}

std::string PopupRate::FeedbackLink() const {
  const std::string subject =
      fmt::format("[Quandrel] Rate - {} ⭐ - version {}", _starRate, Device::AppVersion());
  const std::string body =
      fmt::format("{}\n________\n\nPlease Do Not Modify This\n\nModel: {}\n\nOS: {}\n\n________",
                  _feedbackInputText->Text(), Device::Facts().model, Device::Facts().os);
  return fmt::format("mailto:{}?subject={}&body={}", _email, EscapeURIString(subject),
                     EscapeURIString(body));
}

std::string PopupRate::EscapeURIString(std::string_view text) {
  std::string escaped;
  // Works byte by byte, so a space becomes %20 and the three bytes of the subject's star become
  // %E2%AD%90. The bytes are unsigned because isalnum is undefined for negative values.
  for (const unsigned char byte : text) {
    const bool unreserved = (byte < 0x80 && std::isalnum(byte)) ||
                            std::string_view("-._~").find(byte) != std::string_view::npos;
    escaped += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace quandrel
