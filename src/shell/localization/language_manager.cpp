/*
 * Holds the current language in the singleton, takes its first value from the preferences with the
 * device's language as the fallback, and saves it before raising the change event.
 */
#include "shell/localization/language_manager.h"

#include "core/constant_value.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quandrel {

REGISTER_COMPONENT(LanguageManager);

Language LanguageManager::CurrentLanguage() {
  return Instance() ? Instance()->_currentLanguage : Language::English;
}

const LanguageData& LanguageManager::CurrentLanguageData() {
  return Localization::Shared().Of(CurrentLanguage());
}

void LanguageManager::UpdateLanguage(Language language) {
  Instance()->_currentLanguage = language;
  Instance()->ChangeLanguage();
}

void LanguageManager::OnCreate() {
  Singleton::OnCreate();
  if (!IsTheInstance()) return;
  const std::string wanted =
      Preferences::GetString(ConstantValue::Language, Device::Facts().language);
  // A name that the enum lacks, such as a device language the game does not have, becomes English,
  // and ChangeLanguage then saves that.
  _currentLanguage = ParseEnum<Language>(wanted).value_or(Language::English);
  ChangeLanguage();
}

void LanguageManager::ChangeLanguage() {
  Preferences::SetString(ConstantValue::Language, NameOf(_currentLanguage));
  Preferences::Save();
  OnChangeLanguageEvent.Raise();
}

}  // namespace quandrel
