#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/data/z_time.h"
#include "publisher_sdk/repos/ad_type.h"

namespace quandrel::publisher {

// What the client knows of the player. The values live in the data pool. Any thread.
class ZPlayerInfoRepo {
 public:
  static std::string AccountID();  // the device id unless one was set
  static void SetAccountID(const std::string& id);

  static int64_t FirstLogInMillis();
  static void SetFirstLogInMillis(int64_t millis);
  static DateTime FirstLogInDateTime();
  static LocalDate FirstLoginDate() { return FirstLogInDateTime().Date(); }
  static int DaysSinceFirstLogin();

  static int ActiveDays();
  static void SetActiveDays(int days);

  static int MaxPassedLevel();
  static void SetMaxPassedLevel(int level);  // it only ever rises

  static int SessionId();  // 1 in the first run, 2 in the next
  static void SetSessionId(int id);

  static std::string InstallVersion();
  static void SetInstallVersion(const std::string& version);

  static std::optional<std::string> AbTestingVariable();
  static std::string AbTestingValue();

  struct Ad {
    using Type = ZorvinAnalytics::AdType;

    static std::optional<double> AdLtv();
    static void SetAdLtv(double adLtv);
    static int AdCountOf(Type type);
    static void SetAdCountOf(Type type, int count);
    static int IncrementAdCount(Type type);
    static std::string KeyOf(Type type);
  };

  // The game sells nothing.
  struct InApp {
    static constexpr int kCount = 0;
    static constexpr double kTotal = 0, kMax = 0;
    static constexpr const char* kCurrency = "unknown";
  };

  // Extra properties for the configuration request, as one JSON object.
  struct SelfDefine {
    using Map = nlohmann::ordered_json;

    static Map Properties();
    static void SetProperties(const Map& properties);
    static void AddProperty(const std::string& name, const Map& value);
    static void AddProperties(const Map& properties);
    static void RemoveProperty(const std::string& name) { RemoveProperties({name}); }
    static void RemoveProperties(const std::vector<std::string>& names);
    static void Clear();
  };
};

}  // namespace quandrel::publisher
