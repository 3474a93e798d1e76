/*
 * Names the entries under which progress is stored, in two groups: keys of the preference store,
 * and keys inside the player's record, which is itself one JSON text under UserKey. Those with {0}
 * are patterns: the finish flag of level 7 is "level_7_finish".
 */
#pragma once

#include <string_view>

// The keys of the player's record and of the preference store. Saved games depend on them.
namespace quandrel::ConstantValue {

// In the preference store.
inline constexpr std::string_view UserKey = "user_key";
// The first unreadable record goes here, later ones under the same name with _2, _3 and so on.
inline constexpr std::string_view UnreadableUserKey = "user_key_unreadable";
// Level IDs with commas between them, in playing order.
inline constexpr std::string_view LevelOrderKey = "level_order_key";
inline constexpr std::string_view NewLevelIDs = "new_version_level";
// Holds the date of the first start, from which the days of retention are counted.
inline constexpr std::string_view CreateTime = "eJxLLkpNLEmNL8nMTQUAGwQEgw==";
inline constexpr std::string_view Language = "language";

// In the record.
inline constexpr std::string_view MaxLevelUnlock = "max_level_unlock";
inline constexpr std::string_view MaxLevelPlayed = "max_level_played";
inline constexpr std::string_view UnlockAllLevelByAdCount = "unlock_all_ad_count";
inline constexpr std::string_view UnlockAllLevelByAdDate = "unlock_all_ad_date";
inline constexpr std::string_view RewardAdWatchedCount = "watchedAd_count";
inline constexpr std::string_view StarRated = "star_rated";
inline constexpr std::string_view TutorialShown = "tutorial_shown";
inline constexpr std::string_view UserCurrency = "user_currency_{0}";
inline constexpr std::string_view LevelPlayed = "level_{0}_played";
inline constexpr std::string_view UnlockLevelStatus = "level_{0}_unlock";
inline constexpr std::string_view UnlockLevelAnimation = "level_{0}_unlockAnimation";
// The won levels are counted from these flags when a record is loaded, to mend an unlocked count
// that is too low.
inline constexpr std::string_view FinishLevelStatus = "level_{0}_finish";

}  // namespace quandrel::ConstantValue
