#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/button.h"

namespace quandrel {

// Opens and closes a popup, above those already open. A subclass fills the four hooks in OnCreate.
class BasePopup : public Component {
 public:
  static constexpr float kDuration = 0.3f;

  virtual void Show();
  // From here on its buttons take no more presses.
  virtual void Close();
  // At once, and without closeAction.
  void QuickClose() { CloseAction(); }
  // Shown, and not yet closing.
  bool IsOpen() const { return IsActiveSelf() && !_closing; }
  // The button that closes or declines it and is shown now, if any: what Back presses.
  Ref<Button> WayOut() const;

  virtual void ShowMrec();
  virtual void FadeIn(Action complete);
  virtual void FadeOut(Action complete);
  int GetSortingOrder() const { return GetSorting().order.value_or(0); }

  Action openAction;
  Action openCompleteAction;
  Action closeAction;
  Action closeCompleteAction;

 protected:
  static bool RemoteSwitch(std::string_view key);

  // The hooks of most popups: an advert under the panel while it is open, except in debug mode.
  void ShowAdvertWhileOpen();
  // Moves the panel to where it sits with no advert under it.
  void UseNoAdLayoutIf(bool noAdvert);
  void OnClick(Ref<Button> button, Action handler);
  // It also becomes a way out.
  void CloseOnClick(Ref<Button> button);
  // A button that declines without closing here, such as one that leaves for the menu.
  void TakeAsWayOut(Ref<Button> button) { _waysOut.push_back(button); }
  void RevealAfter(float seconds, Ref<Node> hidden);

  OPTIONAL_FIELD(Ref<Object>, container);  // what scales in and out
  OPTIONAL_FIELD(Ref<Object>, _panel);

 private:
  void CloseAction();
  void ScaleContainer(float to, Ease ease);
  void FadeTo(float alpha, Ease ease, Action complete);

  OPTIONAL_FIELD(Ref<Object>, _noAdPos);
  OPTIONAL_FIELD(Ref<Object>, _mrecAd);
  OPTIONAL_FIELD(Sound, _openSound);
  OPTIONAL_FIELD(Sound, _closeSound);
  [[maybe_unused]] bool _operationsDeclared = DeclareOperation("Open", [this] { Show(); }) &&
                                              DeclareOperation("Close", [this] { Close(); });

  Tween _scaling;
  Tween _fading;
  Refs<Button> _waysOut;
  bool _closing = false;
};

// The open popups, each drawn above the one before.
class PopupSortingOrder {
 public:
  // Pushes the popup, and gives 10 for the first, 20 for the second and so on.
  static int CalculatingSortingOrder(Ref<BasePopup> popup);
  // Pops it if it is the top one. A popup also leaves the stack when it is destroyed.
  static void ReleaseStack(Ref<BasePopup> popup);
  static bool AnyShown();
  // The one drawn above the others among those open, if any.
  static Ref<BasePopup> Topmost();

 private:
  static Refs<BasePopup>& Stack();
};

}  // namespace quandrel
