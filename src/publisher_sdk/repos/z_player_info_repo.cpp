/*
 * Gives typed access to the player's values in the data pool, and to the running test in the
 * configuration. Apart from the session number, nothing is cached here. Getters built on GetOrSet
 * store their default on the first read, which fixes it from then on, while those built on
 * GetOrDefault leave the pool as it was.
 */
#include "publisher_sdk/repos/z_player_info_repo.h"

#include "publisher_sdk/config/z_config_repo.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/repos/z_device_info_repo.h"

namespace quandrel::publisher {
namespace {

constexpr const char* kAccountKey = "Analytic_SDK_Data_Account_ID_Key";
constexpr const char* kActiveDaysKey = "Analytic_SDK_Data_Active_Days";
constexpr const char* kAdLtvKey = "Analytic_SDK_Data_Ad_Ltv";
constexpr const char* kFirstLogInKey = "CREATE_DATE";
constexpr const char* kInstallVersionKey = "Analytic_SDK_Data_Install_Version";
constexpr const char* kMaxLevelKey = "Analytic_SDK_Data_Max_Level";
constexpr const char* kPropertiesKey = "Analytic_SDK_Data_Self_Define_Properties";
constexpr const char* kSessionKey = "Session_Count";

ZDataPool& Pool() { return ZDataPool::Instance(); }

// Being a single instance is what makes the stored count go up once in a run.
struct Session : ZSingleton<Session> {
  // The count goes up when the session number is first read or set, not when the program starts.
  std::atomic<int> id = Pool().Add(kSessionKey, 1);
};

using Repo = ZPlayerInfoRepo;

}  // namespace

std::string Repo::AccountID() {
  return Pool().GetOrDefault(kAccountKey, ZDeviceInfoRepo::DeviceId());
}
void Repo::SetAccountID(const std::string& id) { Pool().Save(kAccountKey, id); }

int64_t Repo::FirstLogInMillis() {
  // The first call fixes the moment of the first login, so a later call returns the same time.
  return Pool().GetOrSet(kFirstLogInKey, ZTime::CurrentTimeMillis());
}
void Repo::SetFirstLogInMillis(int64_t millis) { Pool().Save(kFirstLogInKey, millis); }

DateTime Repo::FirstLogInDateTime() {
  return DateTime::Local(Clock::TimePoint(std::chrono::milliseconds(FirstLogInMillis())));
}

int Repo::DaysSinceFirstLogin() {
  const LocalDate first = FirstLoginDate();
  // This counts calendar days, not spans of 24 hours: a first login at 23:50 gives 1 at 00:10. A
  // clock set back before the first login gives 0.
  return std::max<int>((Clock::Today() - first).count(), 0);
}

// Without a stored count, it begins at the days since the first login: 0 for a new player, 10 for
// one who first logged in ten days ago.
int Repo::ActiveDays() { return Pool().GetOrSet(kActiveDaysKey, DaysSinceFirstLogin()); }
void Repo::SetActiveDays(int days) { Pool().Save(kActiveDaysKey, days); }

int Repo::MaxPassedLevel() { return Pool().GetOrSet(kMaxLevelKey, 0); }

void Repo::SetMaxPassedLevel(int level) {
  // Compute reads and writes in one step, so two threads can't undo each other's rise. Passing 5
  // when 8 is stored leaves 8.
  Pool().Compute<int>(kMaxLevelKey,
                      [&](auto current) { return std::max(current.value_or(0), level); });
}

int Repo::SessionId() { return Session::Instance().id; }

void Repo::SetSessionId(int id) {
  // Both copies must change: the one in memory serves this run, and the stored one is what the
  // next run adds 1 to. After setting 7, the next run is 8.
  Session::Instance().id = id;
  Pool().Save(kSessionKey, id);
}

std::string Repo::InstallVersion() {
  // The version seen by the first call is kept through later updates of the app.
  return Pool().GetOrSet(kInstallVersionKey, ZDeviceInfoRepo::Instance().appVersion);
}

void Repo::SetInstallVersion(const std::string& version) {
  Pool().Save(kInstallVersionKey, version);
}

std::optional<std::string> Repo::AbTestingVariable() {
  return ZConfigRepo::Current()->runningAbTesting;
}
std::string Repo::AbTestingValue() { return ZConfigRepo::Current()->AbTestingString(); }

std::optional<double> Repo::Ad::AdLtv() { return Pool().Get<double>(kAdLtvKey); }
void Repo::Ad::SetAdLtv(double adLtv) { Pool().Save(kAdLtvKey, adLtv); }
int Repo::Ad::AdCountOf(Type type) { return Pool().GetOrSet(KeyOf(type), 0); }
void Repo::Ad::SetAdCountOf(Type type, int count) { Pool().Save(KeyOf(type), count); }
int Repo::Ad::IncrementAdCount(Type type) { return Pool().Add(KeyOf(type), 1); }

std::string Repo::Ad::KeyOf(Type type) {
  // The enumerator's name is part of the stored key, as in "Analytic_SDK_Data_Reward_Ad_Count".
  // Renaming one would start its count again from 0.
  return fmt::format("Analytic_SDK_Data_{}_Ad_Count", NameOf(type));
}

Json Repo::SelfDefine::Properties() {
  // The default is an empty object, not null, because erasing a name from a null value throws.
  return Pool().GetOrDefault(kPropertiesKey, Json::object_t());
}
void Repo::SelfDefine::SetProperties(const Json& properties) {
  Pool().Save(kPropertiesKey, properties);
}

void Repo::SelfDefine::AddProperty(const std::string& name, const Json& value) {
  AddProperties(Json::object({{name, value}}));
}

void Repo::SelfDefine::AddProperties(const Json& properties) {
  // The lock spans the read, the change and the save. Without it, two threads adding at once could
  // each save a copy that lacks the other's property.
  const auto held = Pool().Lock(kPropertiesKey);
  Json all = Properties();
  // A name that exists already gets the new value and the others stay: {"a":1} updated with
  // {"a":2,"b":3} gives {"a":2,"b":3}.
  all.update(properties);
  SetProperties(all);
}

void Repo::SelfDefine::RemoveProperties(const std::vector<std::string>& names) {
  const auto held = Pool().Lock(kPropertiesKey);
  Json all = Properties();
  // A name that isn't there is passed over.
  for (const std::string& name : names) all.erase(name);
  SetProperties(all);
}

void Repo::SelfDefine::Clear() { Pool().Delete(kPropertiesKey); }

}  // namespace quandrel::publisher
