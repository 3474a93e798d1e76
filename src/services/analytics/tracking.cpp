/*
 * Turns an advert's type into the event names used for it and sends them through
 * GameServiceManager. Requests, loads and displays of a type without a vocabulary are not
 * reported, whereas its location event still goes out, just without a format. Revenue data passes
 * through unchanged.
 */
#include "services/analytics/tracking.h"

#include "services/game_service_manager.h"

namespace quandrel {
namespace {

// The words for one type of advert. The last two are event names for analytics.
struct AdVocabulary {
  const char* format;
  const char* requested;  // to attribution
  const char* displayed;  // to attribution
  const char* loaded;
  const char* shown;
};

// Only interstitials and rewarded adverts have events of their own.
const AdVocabulary* VocabularyOf(AdType adType) {
  // Static storage keeps the returned pointer valid after the call.
  static constexpr AdVocabulary kInterstitial{"interstitial", "af_inters_show",
                                              "af_inters_displayed", "ad_inter_load_success",
                                              "ad_inter_show"};
  static constexpr AdVocabulary kRewarded{"rewarded", "af_rewarded_show", "af_rewarded_displayed",
                                          "ads_reward_load", "ads_reward_show_success"};
  if (adType == AdType::Interstitial) return &kInterstitial;
  if (adType == AdType::Rewarded) return &kRewarded;
  return nullptr;
}

// Level 7 at "shop" is sent as "af_level" 7 and "placement" "shop".
void Attribute(const char* eventName, const std::string& location, int level) {
  GameServiceManager::MktLogEvent(eventName, {{"af_level", level}, {"placement", location}});
}

}  // namespace

void Tracking::TrackAdRequest(AdType adType, const std::string& location, int level) {
  if (const AdVocabulary* words = VocabularyOf(adType))
    Attribute(words->requested, location, level);
}

void Tracking::TrackAdLocation(AdType adType, const std::string& location, int level) {
  EventParameters parameters{{"ad_for", location}};
  if (const AdVocabulary* words = VocabularyOf(adType))
    parameters.emplace_back("ad_format", words->format);
  // 0 means no level, as for a rewarded advert in the menu, so the parameter is left out.
  if (level != 0) parameters.emplace_back("level", level);
  GameServiceManager::LogEvent("ads_location", parameters);
}

void Tracking::TrackAdLoaded(AdType adType) {
  if (const AdVocabulary* words = VocabularyOf(adType)) GameServiceManager::LogEvent(words->loaded);
}

// One display gives two events: attribution gets the place and level, analytics the bare name.
void Tracking::TrackAdDisplay(AdType adType, const std::string& location, int level) {
  const AdVocabulary* words = VocabularyOf(adType);
  if (!words) return;
  Attribute(words->displayed, location, level);
  GameServiceManager::LogEvent(words->shown);
}

void Tracking::TrackAdRevenue(const EventParameters& data) {
  GameServiceManager::LogEvent("ad_impression", data);
}

}  // namespace quandrel
