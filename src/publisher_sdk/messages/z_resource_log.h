/*
 * Describes one gain or loss of a resource as an analytics event. The constructor fills the public
 * fields, and OwnFields later pairs them with their wire names by address, so it reports the
 * values the object holds then, not those first passed in.
 */
#pragma once

#include <algorithm>

#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

// Something that the player gained or spent.
class ZResourceLog : public BaseZorvinLog {
 public:
  // A negative amount is stored as 0, so -5 becomes 0. The direction is told by flowType alone.
  ZResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId,
               int64_t amount, std::optional<int> currentLevel = {})
      : BaseZorvinLog(kEvent),
        flowType(flowType),
        itemType(std::move(itemType)),
        currency(std::move(currency)),
        itemId(std::move(itemId)),
        amount(std::max<int64_t>(amount, 0)),
        currentLevel(currentLevel) {}
  explicit ZResourceLog(Blank) {}

  std::string Event() const override { return kEvent; }

  FlowType flowType = FlowType::Source;
  std::string itemType, currency, itemId;
  int64_t amount = 0;
  std::optional<int> currentLevel;

 private:
  static constexpr const char* kEvent = "z_sdk_resource_data";
  LogFields OwnFields() override {
    return {{"flowType$", &flowType}, {"itemType$", &itemType},
            {"currency$", &currency}, {"itemId", &itemId},
            {"amount", &amount},      {"currentLevel", &currentLevel, kRemoveIfNull}};
  }
};

}  // namespace quandrel::publisher
