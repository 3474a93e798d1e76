#pragma once

#include "engine/scene/singleton.h"
#include "shell/localization/language_data.h"

namespace quandrel {

// Chooses the player's language, and remembers it. Until there is one, texts are English.
class LanguageManager : public Singleton<LanguageManager> {
 public:
  static Language CurrentLanguage();
  static const LanguageData& CurrentLanguageData();
  static void UpdateLanguage(Language language);

  static inline Event<> OnChangeLanguageEvent;

 private:
  void OnCreate() override;
  void ChangeLanguage();

  Language _currentLanguage = Language::English;
};

}  // namespace quandrel
