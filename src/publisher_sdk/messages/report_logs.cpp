/*
 * Builds the play-time message, adding its seconds to the mode's stored total as it does so, and
 * lists its fields.
 */
#include "publisher_sdk/messages/report_logs.h"

#include "publisher_sdk/data/z_data_pool.h"

namespace quandrel::publisher {

// The time is cut to whole seconds before it is added, so 59.9 counts as 59. The key is built from
// the member because the parameter has been moved from.
ZSessionLog::ZSessionLog(std::string gameMode, std::chrono::duration<double> sessionTime,
                         std::optional<int> currentLevel)
    : BaseZorvinLog(kEvent),
      gameMode(std::move(gameMode)),
      sessionTime(static_cast<int>(sessionTime.count())),
      modeTotalTime(
          ZDataPool::Instance().Add<int64_t>(TotalKey(this->gameMode), this->sessionTime)),
      currentLevel(currentLevel) {}

LogFields ZSessionLog::OwnFields() {
  return {{"gameMode$", &gameMode},
          {"sessionTime", &sessionTime},
          {"modeTotalTime", &modeTotalTime},
          {"currentLevel", &currentLevel, kRemoveIfNull}};
}

}  // namespace quandrel::publisher
