#pragma once

#include "engine/base/enum.h"
#include "engine/scene/event.h"

namespace quandrel {

// What the player holds countably. The names are part of the saved record.
NAMED_ENUM(Currency, Hint = 2);

struct RewardData {
  quandrel::Currency Currency = quandrel::Currency::Hint;
  int Value = 0;
};

struct CurrencyEvent {
  void UpdateUserCurrency(Currency currency) { OnCurrencyChange.Raise(currency); }

  Event<Currency> OnCurrencyChange;
};

}  // namespace quandrel
