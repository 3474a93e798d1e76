#pragma once

#include "engine/ui/text_input.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

// Asks for stars. Four or five go to the store's review, fewer to a feedback mail.
class PopupRate : public BasePopup {
 public:
  // Percent-encodes all but the unreserved characters, so no text can add to a link's fields.
  static std::string EscapeURIString(std::string_view text);

 private:
  void OnCreate() override;
  void OnStarClick(int index);
  void OnRateClick();
  void ShowAdvertIfWanted();
  bool CanRateInApp() const { return _starRate > 3; }
  std::string FeedbackLink() const;

  FIELD(Ref<Button>, _closeButton);
  FIELD(Ref<Button>, _rateButton);
  FIELD(Ref<Object>, _panelRect);
  FIELD(Ref<Object>, _feedbackInput);
  FIELD(Ref<Object>, _enjoyGO);
  FIELD(Refs<Button>, _listStar);  // the second child of each is its filled star
  FIELD(Ref<TextInput>, _feedbackInputText);
  FIELD(std::string, _email);
  int _starRate = 5;
};

}  // namespace quandrel
