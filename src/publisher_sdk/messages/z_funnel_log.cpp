/*
 * Records which steps of a funnel the device has reached and checks their order. Each step has a
 * key, the funnel's name followed by its number, that holds the moment it was first reached.
 * CheckOrder looks for the previous step's key and Join stores this one's. The plain class sends
 * whatever the outcome, the filtered class only if both succeed.
 */
#include "publisher_sdk/messages/z_funnel_log.h"

#include "publisher_sdk/data/z_data_pool.h"

namespace quandrel::publisher {

ZFunnelLog::ZFunnelLog(Step step)
    : BaseZorvinLog(kEvent),
      funnelName(std::move(step.funnelName)),
      priority(std::max(step.priority, 0)),
      action(std::move(step.action)),
      currentLevel(step.currentLevel) {}

ZFunnelLog::ZFunnelLog(std::string funnelName, std::string action, int priority,
                       std::optional<int> currentLevel)
    : ZFunnelLog(Step{std::move(funnelName), std::move(action), priority, currentLevel}) {
  // The check must come before Join, which stores a key for step 0 if there is none. Run
  // afterwards, it would find a predecessor for step 1 every time.
  CheckOrder("");
  Join();
}

bool ZFunnelLog::CheckOrder(std::string_view consequence) const {
  // Step 0 has no predecessor; step 2 of "intro" needs the key "intro1".
  if (priority == 0 || ZDataPool::Instance().HasKey(KeyOf(priority - 1))) return true;
  LogError("Dwh Log invalid logic : Funnel {} not created in order in this device instance{}",
           funnelName, consequence);
  return false;
}

bool ZFunnelLog::Join() {
  ZDataPool& pool = ZDataPool::Instance();
  // A repeated step keeps the moment at which it was first reached.
  const bool isNew =
      pool.ComputeIfAbsent<DateTime>(KeyOf(priority), [] { return DateTime{Clock::Now()}; }).first;
  if (!isNew) {
    LogError(
        "Dwh Log invalid logic : This device already joined the funnel {0} of the priority {1}",
        funnelName, priority);
  }
  // For step 0 the key exists by now. If a later step finds none, today's midnight is stored in
  // its place, so the steps that follow share one funnelDay.
  const DateTime began = pool.GetOrSet(KeyOf(0), DateTime::Midnight(Clock::Today()).InUtc());
  funnelDay = ZTime::DateToString(Clock::LocalDate(began.time));
  return isNew;
}

LogFields ZFunnelLog::OwnFields() {
  return {{"funnelName$", &funnelName},
          {"funnelDay$", &funnelDay},
          {"priority$", &priority},
          {"action", &action},
          {"currentLevel", &currentLevel, kRemoveIfNull}};
}

ZFilteredFunnelLog::ZFilteredFunnelLog(std::string funnelName, std::string action, int priority,
                                       std::optional<int> currentLevel)
    : ZFunnelLog(Step{std::move(funnelName), std::move(action), priority, currentLevel}) {
  // The && skips Join for a step out of order, so nothing is stored and the step can still be
  // joined later in its turn.
  logValid = CheckOrder(", this log won't be sent to server") && Join();
}

void ZFilteredFunnelLog::Send() {
  if (logValid) PlainLog::Send();
}

LogFields ZFilteredFunnelLog::OwnFields() {
  LogFields fields = ZFunnelLog::OwnFields();
  // The verdict is kept in the data file but is not part of what is sent.
  fields.push_back({"logValid", &logValid, kIgnore});
  return fields;
}

}  // namespace quandrel::publisher
