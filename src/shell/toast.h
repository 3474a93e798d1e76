#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/button.h"
#include "shell/localization/localize_text.h"

namespace quandrel {

// A message that slides in from the top and stays until the player closes it.
class Toast : public Singleton<Toast> {
 public:
  // Shows the text of the key or, with no key, `alterText`. With neither there is nothing to
  // close, and the callback runs at once.
  void ShowToastClose(const TextKey& localizeId, std::string_view alterText = {},
                      Action callback = nullptr);
  void ShowToastNoClose(const TextKey& localizeId, std::string_view alterText = {});
  void Close();

  // From the request until it has slid away.
  bool ActiveAndShown() const { return _activeAndShown; }

 private:
  void OnCreate() override;
  Tween SlideIn(const TextKey& localizeId, std::string_view alterText);
  Tween SlideTo(float y);

  FIELD(Ref<Object>, _blockRaycast);
  FIELD(Ref<Button>, _closeButton);
  FIELD(Ref<LocalizeText>, _contentLocalizeText);
  FIELD(Ref<Object>, _panelRect);

  Action _closeCallback;
  bool _activeAndShown = false;
};

}  // namespace quandrel
