/*
 * Declares the settings popup, which OnCreate wires once and Init fills again at each opening.
 */
#pragma once

#include "engine/ui/toggle.h"
#include "shell/localization/language_data.h"
#include "shell/localization/localize_text.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

// Music, sound, haptics, the language and the legal links.
class PopupSetting : public BasePopup {
  void OnCreate() override;
  void Init();
  // Takes 1 or -1. A step below minus the number of languages could give a negative index.
  void StepLanguage(int step);
  void ShowLanguage();

  FIELD(Ref<Button>, _closeButton);
  FIELD(Ref<Toggle>, _bgmToggle);
  FIELD(Ref<Toggle>, _soundToggle);
  FIELD(Ref<Toggle>, _hapticToggle);
  // Its order is the order of stepping, and it starts with every value of Language.
  FIELD(std::vector<Language>, _availableLanguages, ValuesOf<Language>());
  FIELD(Ref<LocalizeText>, _currentLanguageText);
  FIELD(Ref<Button>, _prevLanguageBtn);
  FIELD(Ref<Button>, _nextlanguageBtn);
  FIELD(Ref<Label>, _versionText);
  FIELD(Ref<Button>, _termOfUserButton);
  FIELD(Ref<Button>, _policyButton);
};

}  // namespace quandrel
