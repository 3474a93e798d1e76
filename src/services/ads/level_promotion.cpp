#include "services/ads/level_promotion.h"

#include "core/game_data_manager.h"
#include "platform/device.h"
#include "shell/localization/text_key.h"

namespace quandrel {
namespace {

constexpr int kTeasers = 5;
// A prime, so that the turns reach every level before one comes again. The game's random numbers
// are left alone: an advert must not change how a level is shuffled.
constexpr int64_t kStride = 137;

}  // namespace

Promotion PromoteLevel(int turn) {
  Promotion promotion{.headline = Localized("advert_game"),
                      .line = Localized(fmt::format("advert_teaser_{}", turn % kTeasers + 1)),
                      .callToAction = Device::Facts().appName};

  const Ref<GameDataManager> data = GameDataManager::Instance();
  if (!data || data->LevelOrder().empty()) return promotion;
  const int64_t count = std::ssize(data->LevelOrder());
  int order = static_cast<int>((turn + 1) * kStride % count);
  // Not the level being played, or just played: the result popup would offer it again.
  if (const LevelData* current = data->CurrentLevelData;
      current && count > 1 && data->OrderOf(current->ID) == order)
    order = static_cast<int>((order + 1) % count);
  const LevelData* level = data->GetLevelDataByOrder(order);
  if (!level) return promotion;

  // An objective that holds a counter makes no sense outside its level.
  const std::string objective = Localized(level->ObjectiveLocalizeKey);
  if (objective.find('{') == std::string::npos) promotion.headline = objective;
  promotion.callToAction = Localized("advert_level", order + 1);
  promotion.picture = level->ThumbnailSprite;
  return promotion;
}

}  // namespace quandrel
