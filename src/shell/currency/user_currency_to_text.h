#pragma once

#include "core/currency.h"
#include "engine/render/label.h"

namespace quandrel {

// Keeps the label on its object showing how much of a currency the player has.
class UserCurrencyToText : public Component {
  void OnActivate() override;
  void OnDeactivate() override;
  void ShowData(Currency currency);

  FIELD(Ref<Label>, _currencyTxt);
  FIELD(Currency, _currency, Currency::Hint);
  OPTIONAL_FIELD(Ref<Object>, _iconAd);  // stands in for the number when no hints are left
};

}  // namespace quandrel
