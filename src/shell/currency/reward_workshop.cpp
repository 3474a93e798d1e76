/*
 * Connects three workshop buttons to the currency code: Claim and Spend change the stored hints by
 * _amount, while Burst only plays the icons from the chest to the stock and leaves the amount
 * alone.
 */
#include "shell/currency/currency_effect.h"
#include "shell/currency/ui_currency_manager.h"

namespace quandrel {
namespace {

// What the buttons of workshop/rewards.xml do.
class RewardWorkshop : public Component {
  OPERATION(Claim) { UICurrencyManager::Instance()->ClaimSingleCurrency(Currency::Hint, _amount); }
  OPERATION(Spend) { UICurrencyManager::Instance()->SpendCurrency(Currency::Hint, _amount); }
  OPERATION(Burst) {
    _burst->SetStartPos(_chest);
    _burst->Play(_stock, _stock);
  }

  FIELD(int, _amount, 5);
  FIELD(Ref<CurrencyEffect>, _burst);
  FIELD(Ref<Object>, _chest);
  FIELD(Ref<Object>, _stock);
};

REGISTER_COMPONENT(RewardWorkshop);

}  // namespace
}  // namespace quandrel
