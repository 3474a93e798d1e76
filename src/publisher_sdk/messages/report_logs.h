/*
 * Declares the messages for play time and for a day's first start. Each has a full constructor
 * that captures the common facts, and a Blank one that leaves the defaults in place for reading
 * from the data file.
 */
#pragma once

#include <chrono>

#include "publisher_sdk/data/z_time.h"
#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

// A stretch of play. Making one adds it to the mode's stored total.
class ZSessionLog : public BaseZorvinLog {
 public:
  ZSessionLog(std::string gameMode, std::chrono::duration<double> sessionTime,
              std::optional<int> currentLevel = {});
  explicit ZSessionLog(Blank) {}

  std::string Event() const override { return kEvent; }
  // Mode "classic" keeps its total under "Session_Total_classic". With another prefix the totals
  // already stored would no longer be found.
  static std::string TotalKey(const std::string& gameMode) { return "Session_Total_" + gameMode; }

  std::string gameMode;
  // Must stay declared after gameMode and before modeTotalTime: members are initialised in this
  // order, and the total's initialiser uses both.
  int sessionTime = 0;  // seconds
  int64_t modeTotalTime = 0;
  std::optional<int> currentLevel;

 private:
  static constexpr const char* kEvent = "z_sdk_session_data";
  LogFields OwnFields() override;
};

// The first start of a day.
class ZRetentionLog : public BaseZorvinLog {
 public:
  explicit ZRetentionLog(LocalDate date)
      : BaseZorvinLog(kEvent), localDate(ZTime::DateToString(date)) {}
  explicit ZRetentionLog(Blank) {}

  std::string Event() const override { return kEvent; }

  std::string localDate;

 private:
  static constexpr const char* kEvent = "z_sdk_retention_data";
  LogFields OwnFields() override { return {{"localDate", &localDate}}; }
};

}  // namespace quandrel::publisher
