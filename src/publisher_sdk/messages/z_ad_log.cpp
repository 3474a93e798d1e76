/*
 * Counts an advert and builds its message in one go. The base constructor reads the stored counts
 * first, and only then does typeCount's initialiser increment the count for this type. The longer
 * constructor delegates to the shorter, so an advert is counted once whichever is used.
 */
#include "publisher_sdk/messages/z_ad_log.h"

#include "publisher_sdk/repos/z_player_info_repo.h"

namespace quandrel::publisher {

using ZorvinAnalytics::AdType;

ZAdLog::ZAdLog(AdType type, std::optional<std::string> adWhere, std::string adPrecision,
               std::string adCountry, double adRev, std::string adNetwork, std::string adMediation,
               std::optional<int> currentLevel, std::optional<double> adLtv)
    : ZAdLog(type, std::move(adWhere), currentLevel, adLtv) {
  this->adPrecision = std::move(adPrecision);
  this->adCountry = std::move(adCountry);
  this->adNetwork = std::move(adNetwork);
  this->adMediation = std::move(adMediation);
  // Zero, negative and NaN revenue all become 0, which is sent. The short constructor leaves adRev
  // null, so there the key is left out.
  this->adRev = adRev > 0 ? adRev : 0;
}

// After 3 interstitial and 2 rewarded adverts, a new interstitial has adCount 6 but interAdCount
// 3, and a banner leaves adCount at 5.
ZAdLog::ZAdLog(AdType type, std::optional<std::string> adWhere, std::optional<int> currentLevel,
               std::optional<double> adLtv)
    : BaseZorvinLog(kEvent),
      type(type),
      adWhere(std::move(adWhere)),
      typeCount(ZPlayerInfoRepo::Ad::IncrementAdCount(type)),
      currentLevel(currentLevel) {
  if (adLtv) {
    // The parameter hides the member, hence this->. The base filled the member from the store; the
    // caller's total replaces it here and in the store.
    this->adLtv = adLtv;
    ZPlayerInfoRepo::Ad::SetAdLtv(*adLtv);
  }
  // The service expects the two separate counts as they were before this advert.
  if (type == AdType::Interstitial || type == AdType::Reward) ++adCount;
}

LogFields ZAdLog::OwnFields() {
  return {{"type$", &type},
          {"adWhere$", &adWhere},
          {"typeCount", &typeCount},
          {"adPrecision", &adPrecision, kRemoveIfNull},
          {"adCountry", &adCountry, kRemoveIfNull},
          {"adNetwork", &adNetwork, kRemoveIfNull},
          {"adMediation", &adMediation, kRemoveIfNull},
          {"adRev", &adRev, kRemoveIfNull},
          {"currentLevel", &currentLevel, kRemoveIfNull}};
}

}  // namespace quandrel::publisher
