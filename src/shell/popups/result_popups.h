#pragma once

#include "engine/render/image.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

// The end of an attempt: the level's picture, a stamp on it, and the ways on.
class ResultPopup : public BasePopup {
 public:
  void Init(const Sprite& thumbnailSprite);

 protected:
  void OnCreate() override;
  void OnReplayClick();
  // Asks for an interstitial, then closes, reports the order and goes on.
  void Leave(const char* adLocation, int levelOrder, Action next);
  static int CurrentOrder();

  FIELD(Ref<Button>, _replayBtn);
  FIELD(Ref<Object>, _stampIcon);
  int _levelOrder = 0;

 private:
  FIELD(Ref<Image>, _levelThumbnail);
  FIELD(bool, _specialLevel);
};

class PopupWin : public ResultPopup {
  void OnCreate() override;
  void OnOpened();
  void OnHomeClick();
  void OnContinueClick();

  FIELD(Ref<Button>, _continueBtn);
  FIELD(Ref<Button>, _homeBtn);
};

class PopupLose : public ResultPopup {
  void OnCreate() override;
  void RevealVerdict();
  void OnGiveUpClick();
  OPERATION(PlayStampSfx);

  FIELD(Ref<Button>, _giveUpBtn);
  FIELD(Sound, _stampSfx);
};

// Comes before a level that has a jump scare.
class PopupWarning : public BasePopup {
 public:
  void Init(Action continueCallback) { _continueCallback = std::move(continueCallback); }

 private:
  void OnCreate() override;
  void OnContinueClick();
  void OnGiveUpClick();

  FIELD(Ref<Button>, _continueBtn);
  FIELD(Ref<Button>, _giveUpBtn);
  Action _continueCallback;
};

}  // namespace quandrel
