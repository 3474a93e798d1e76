// The player's record. Progress is in game_data_progress.cpp, the order in game_data_levels.cpp.
#include "core/game_data_manager.h"

#include "core/constant_value.h"
#include "platform/preferences.h"
#include "publisher_sdk/messages/z_level_log.h"

namespace quandrel {
namespace {

Clock::TimePoint Today() { return std::chrono::sys_days(Clock::Today().time_since_epoch()); }

int DaysSinceFirstStart() {
  const auto firstStart = ParseDate(Preferences::GetString(ConstantValue::CreateTime));
  // Part of a day counts as a whole one: a difference of 23 hours gives 1. A date that is missing
  // or can't be parsed is taken as today and gives 0.
  return std::chrono::ceil<std::chrono::days>(Today() - firstStart.value_or(Today())).count();
}

// Under a key of its own each time, so that a second mishap does not overwrite the first.
std::string KeepAside(const std::string& unreadable) {
  std::string key(ConstantValue::UnreadableUserKey);
  // Tries the plain key, then the endings _2, _3 and so on, until one is not in use.
  for (int n = 2; Preferences::HasKey(key); ++n)
    key = fmt::format("{}_{}", ConstantValue::UnreadableUserKey, n);
  Preferences::SetString(key, unreadable);
  return key;
}

std::string CurrencyKey(Currency currency) {
  return fmt::format(ConstantValue::UserCurrency, NameOf(currency));
}

}  // namespace

REGISTER_COMPONENT(GameDataManager);

bool GameDataManager::IsUserDataCreated() { return Preferences::HasKey(ConstantValue::UserKey); }

// Looks for a record in three steps: the stored one, the copy from the save before, and at last a
// new one. It has to run before the getters and setters, because Record throws while there is no
// record. A new record skips the last two steps, as CreateUserData sets the unlocked count and the
// retention itself.
void GameDataManager::LoadUserData() {
  if (IsUserDataCreated()) {
    ReadRecord();
  } else if (_userData = PreviousRecord(); _userData) {
    LogWarning("the preferences hold no player's record: going on from the one saved before");
    // The date of the first start is fetched from the older copy only when it is missing, so that
    // the days go on counting from it and a date still present is not overwritten.
    if (const auto created = Preferences::GetPreviousString(ConstantValue::CreateTime);
        created && !Preferences::HasKey(ConstantValue::CreateTime))
      Preferences::SetString(ConstantValue::CreateTime, *created);
    Save();
  } else {
    return CreateUserData();
  }
  KeepUnlockingConsistent();
  UserRetention = DaysSinceFirstStart();
}

// Whatever can't be read is kept as it was. Then the copy that the last save set aside is
// tried, and failing that, what could be read is kept and the rest takes its defaults.
void GameDataManager::ReadRecord() {
  const std::string json = Preferences::GetJson(ConstantValue::UserKey).value_or("");
  // A record stored as a string begins with a quote here, and GetString gives its text without the
  // JSON quoting. One that stands in the preferences as a JSON object is read as it is.
  const std::string text =
      json.starts_with('"') ? Preferences::GetString(ConstantValue::UserKey) : json;
  UserData::Reading reading = UserData::Read(text);
  if (reading.whole) {
    _userData = std::move(reading.record);
    return;
  }
  // Must come before anything that saves, because Save writes over the text under UserKey.
  const std::string keptUnder = KeepAside(text);
  if ((_userData = PreviousRecord())) {
    LogError(
        "the player's record cannot be read; it is kept as \"{}\", and play goes on from "
        "the one saved before it",
        keptUnder);
  } else if (reading.record.CurrencyDict.empty() && reading.record.TriggerDict.empty() &&
             reading.record.DateTimeDict.empty()) {
    LogError("the player's record cannot be read; it is kept as \"{}\" and a new one is begun",
             keptUnder);
    // StartRecord and not CreateUserData, so the date of the first start stays and no level log is
    // sent. It saves through its setters, which is why the Save below can be passed over.
    return StartRecord();
  } else {
    LogError(
        "the player's record cannot be read in full; it is kept as \"{}\", and play goes "
        "on with what could be read",
        keptUnder);
    _userData = std::move(reading.record);
  }
  Save();
}

std::optional<UserData> GameDataManager::PreviousRecord() {
  const auto text = Preferences::GetPreviousString(ConstantValue::UserKey);
  return text ? UserData::FromJson(*text) : std::nullopt;
}

// A hand edit or a damage can leave the unlocked count below what the won levels say, and every
// first win unlocked one more.
void GameDataManager::KeepUnlockingConsistent() {
  const auto finished = std::ranges::count_if(_levelOrder.Data, [this](int levelID) {
    // Looks the flag up directly. GetTrigger would add a false entry for each level without one,
    // and save every time.
    const auto flag =
        Record().TriggerDict.find(fmt::format(ConstantValue::FinishLevelStatus, levelID));
    return flag != Record().TriggerDict.end() && flag->second;
  });
  // With 50 levels, 12 won ones give at least 13, and 50 won ones stay at 50. An empty order still
  // gives 1.
  const int least = std::max(1, std::min(static_cast<int>(finished) + 1, LevelCount()));
  const auto unlocked = Record().CurrencyDict.find(ConstantValue::MaxLevelUnlock);
  // The count is only ever raised here. One above the least value is left alone.
  if (unlocked == Record().CurrencyDict.end() || unlocked->second < least)
    SetUserMaxUnlockLevel(least);
}

void GameDataManager::CreateUserData() {
  StartRecord();
  publisher::ZLevelLog(0, "Normal", publisher::LevelStatus::Pass, {}).Send();
  Preferences::SetString(ConstantValue::CreateTime, FormatDate(Today()));
  UserRetention = 0;
  // The record was already saved by StartRecord. This save takes in the date set above.
  Save();
}

void GameDataManager::StartRecord() {
  // Comes first, as the setters below go through Record. It also throws away whatever record was
  // held.
  _userData.emplace();
  SetUserMaxUnlockLevel(1);
  // The first normal level in playing order, so the catalogue has to be in place by now. With no
  // normal levels this step is left out.
  if (!_normalLevelData.Data.empty()) UnlockAnimationLevel(_normalLevelData.Data.front()->ID);
  UpdateUserCurrency(Currency::Hint, 1);
}

void GameDataManager::Save() {
  Preferences::SetString(ConstantValue::UserKey, Record().ToJson());
  Preferences::Save();
}

UserData& GameDataManager::Record() {
  if (!_userData) throw std::logic_error("the player's record was used before LoadUserData");
  return *_userData;
}

// Reading can write: a key that is missing is added with the given value and the record is saved,
// so later reads find it. An existing entry is returned unchanged and nothing is saved. The
// reference points into the record itself.
template <class T>
const T& GameDataManager::ReadOrAdd(UserData::Map<T>& map, std::string_view key, T missing) {
  const auto [entry, added] = map.try_emplace(std::string(key), std::move(missing));
  if (added) Save();
  return entry->second;
}

int GameDataManager::GetCurrency(std::string_view key) {
  return ReadOrAdd(Record().CurrencyDict, key, 0);
}

void GameDataManager::SetCurrency(std::string_view key, int value) {
  // Adds the key or overwrites it, and the whole record is saved on each call. Several changes in
  // a row mean several saves.
  Record().CurrencyDict[std::string(key)] = value;
  Save();
}

bool GameDataManager::GetTrigger(std::string_view key) {
  return ReadOrAdd(Record().TriggerDict, key, false);
}

void GameDataManager::SetTrigger(std::string_view key, bool trigger) {
  Record().TriggerDict[std::string(key)] = trigger;
  Save();
}

Clock::TimePoint GameDataManager::GetDateTime(std::string_view key) {
  const std::string& text = ReadOrAdd(Record().DateTimeDict, key, FormatDate(kMinimumDate));
  LogDebug("user data get date time of {} : {}", key, text);
  // Text that is not a date gives the same answer as a key that was never set.
  return ParseDate(text).value_or(kMinimumDate);
}

void GameDataManager::SetDateTime(std::string_view key, Clock::TimePoint date) {
  LogDebug("user data set date time of {} : {}", key, FormatDate(date));
  Record().DateTimeDict[std::string(key)] = FormatDate(date);
  Save();
}

int GameDataManager::GetUserCurrency(Currency currency) {
  return GetCurrency(CurrencyKey(currency));
}

void GameDataManager::UpdateUserCurrency(Currency currency, int value) {
  // The value is the new total, not a difference: a player with 3 hints who gains 1 needs a call
  // with 4. It is stored before the event, so that a listener asking for the amount gets the new
  // one.
  SetCurrency(CurrencyKey(currency), value);
  _currencyEvent.UpdateUserCurrency(currency);
}

// The callback is told which currency changed, not how much there is, and has to ask
// GetUserCurrency for that. The owner given here is what UnregisterUserCurrencyUpdate needs to
// remove it.
void GameDataManager::RegisterUserCurrencyUpdate(const Tracked* owner,
                                                 std::function<void(Currency)> callback) {
  _currencyEvent.OnCurrencyChange.Add(owner, std::move(callback));
}

void GameDataManager::UnregisterUserCurrencyUpdate(const Tracked* owner) {
  _currencyEvent.OnCurrencyChange.Remove(owner);
}

}  // namespace quandrel
