/*
 * Shows one currency on a label while the object is active. Activation registers for updates and
 * draws the amount at once, as no update may come for a while; deactivation unregisters.
 */
#include "shell/currency/user_currency_to_text.h"

#include "core/game_data_manager.h"

namespace quandrel {

REGISTER_COMPONENT(UserCurrencyToText);

void UserCurrencyToText::OnActivate() {
  const Ref<GameDataManager> data = GameDataManager::Instance();
  if (!data) return;
  data->RegisterUserCurrencyUpdate(this, [this](Currency currency) { ShowData(currency); });
  ShowData(_currency);
}

void UserCurrencyToText::OnDeactivate() {
  if (const auto data = GameDataManager::Instance()) data->UnregisterUserCurrencyUpdate(this);
}

void UserCurrencyToText::ShowData(Currency currency) {
  // Updates arrive for whichever currency changed, and this label follows just one.
  if (currency != _currency) return;
  const int amount = GameDataManager::Instance()->GetUserCurrency(currency);
  const bool offersAdvert = _iconAd && currency == Currency::Hint && amount <= 0;
  if (_iconAd) _iconAd->SetActive(offersAdvert);
  _currencyTxt->SetText(offersAdvert ? "" : std::to_string(amount));
}

}  // namespace quandrel
