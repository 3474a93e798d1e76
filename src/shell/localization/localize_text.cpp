/*
 * Redraws the label from its key and parameters when they are set, on activation and whenever the
 * player's language changes.
 */
#include "shell/localization/localize_text.h"

#include "shell/localization/language_manager.h"

namespace quandrel {

REGISTER_COMPONENT(LocalizeText);

void LocalizeText::SetLanguageId(TextKey key, TextParams params) {
  _key = std::move(key);
  if (!params.empty()) _param = std::move(params);
  Show();
  SetText();
}

void LocalizeText::UpdateParam(TextParams params) {
  _param = std::move(params);
  SetText();
}

void LocalizeText::SetPlainText(std::string_view text) {
  // Without a key SetText does nothing, so a later language change leaves these words alone.
  _key = {};
  _txText->SetText(text);
}

void LocalizeText::OnActivate() {
  LanguageManager::OnChangeLanguageEvent.Add(this, [this] { SetText(); });
  SetText();
}

void LocalizeText::OnDeactivate() { LanguageManager::OnChangeLanguageEvent.Remove(this); }

void LocalizeText::SetText() {
  if (_key) _txText->SetText(Localized(_key, _param));
}

}  // namespace quandrel
