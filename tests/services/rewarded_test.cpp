#include "services/ads/network_ad_client.h"
#include "services/services_test.h"

namespace quandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class RewardedTest : public ServicesTest {
 protected:
  AdvertBehaviour& behaviour = sdks.Behaviour(AdvertKind::Rewarded);
  std::vector<bool> answers;
};

TEST_F(RewardedTest, WatchedToTheEndItPaysAndIsReported) {
  Start();
  const LevelData level{.ID = 12};
  GameDataManager::Instance()->CurrentLevelData = &level;
  GameDataManager::Instance()->UserCurrentLevelOrder = 4;
  // Drops what loading logged, so that the exact event lists below hold this advert alone.
  ForgetRecords();

  RequestRewarded(answers);
  // Stops just short of three seconds, with the reward mark still hidden. The poster tap and 0.2
  // seconds more carry the advert past that point.
  RunFor(2.9f);
  EXPECT_TRUE(Engine::IsSuspended());
  EXPECT_FALSE(Showing("advertRewarded"));
  Tap("advertPoster");
  RunFor(0.2f);
  EXPECT_TRUE(Showing("advertRewarded"));
  Tap("advertClose");
  RunFor(1);

  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(Engine::IsSuspended());
  EXPECT_FALSE(Showing("advert"));
  EXPECT_THAT(Events(), ElementsAre("ads_reward_show_success", "ad_impression", "ads_reward_click",
                                    "ads_location", "track_rewarded", "ads_reward_complete",
                                    "ads_reward_load"));
  // The three level numbers differ on purpose: 7 is the argument of RequestRewarded, 4 is
  // UserCurrentLevelOrder and 12 is the ID of the current level. A mix-up of sources would show in
  // the parameters.
  EXPECT_EQ(ParamsOf("ads_location"),
            R"({"ad_for":"get_hint","ad_format":"rewarded","level":"7"})");
  EXPECT_EQ(ParamsOf("track_rewarded"),
            R"({"level_order":"lv_4","active_day":"day_0","max_level":"lv_1"})");
  EXPECT_EQ(
      ParamsOf("ad_impression"),
      R"({"ad_platform":"Mediation","ad_source":"house","ad_unit_name":"local-rewarded_video",)"
      R"("ad_format":"rewarded_video","value":0.0015,"currency":"USD"})");
  EXPECT_THAT(Events("attribution"), ElementsAre("af_rewarded_show", "af_rewarded_displayed"));
  EXPECT_EQ(ParamsOf("af_rewarded_displayed", "attribution"),
            R"({"af_level":"12","placement":"get_hint"})");
  EXPECT_EQ(Records("attribution", "ad_revenue").size(), 1u);
  EXPECT_EQ(Records("analytics", "user_property").back()["name"], "total_rewarded");
}

TEST_F(RewardedTest, InAMenuItNamesNoLevel) {
  Start();
  // The null callback is part of the test: the advert has to run and be reported with nobody to
  // answer.
  Facade::ShowRewardedAdInMenu(&owner, "unlock_level", nullptr);
  WatchAdvert(3.2f);
  EXPECT_EQ(ParamsOf("ads_location"), R"({"ad_for":"unlock_level","ad_format":"rewarded"})");
  EXPECT_THAT(ParamsOf("track_rewarded"), testing::HasSubstr(R"("level_order":"menu")"));
}

TEST_F(RewardedTest, TheRewardCountsUntilShortlyAfterTheClose) {
  Start();
  const struct {
    float watched;
    std::optional<float> rewardAfterClose;
    bool pays;
  } cases[] = {{1, {}, false}, {3.2f, 0.3f, true}, {3.2f, 0.5f, false}};
  for (const auto& test : cases) {
    answers.clear();
    ForgetRecords();
    behaviour.lateRewardSeconds = test.rewardAfterClose;
    RequestRewarded(answers);
    WatchAdvert(test.watched);
    RunFor(0.25f);
    // Even an early close is not answered yet, because the reward may still be on its way.
    EXPECT_THAT(answers, IsEmpty());
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre(test.pays));
    EXPECT_THAT(Events(), Contains("ads_location").Times(1));
    EXPECT_THAT(Events(), Contains("ads_reward_complete").Times(test.pays));
  }
}

TEST_F(RewardedTest, AFailedShowAnswersFalseAndTheNextOneWorks) {
  Start();
  behaviour.failToShow = true;
  RequestRewarded(answers);
  Step(4);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(Events(), Contains("ads_reward_show_fail"));

  behaviour.failToShow = false;
  RequestRewarded(answers);
  WatchAdvert(3.2f);
  // `answers` was not cleared, so it holds the failed request first and the paid one second.
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(RewardedTest, TheLastAdvertNeitherFailsNorPaysTheNextRequest) {
  Start();
  // Later than the limit for a reward, so the first request must end in false although its reward
  // does arrive.
  behaviour.lateRewardSeconds = 0.6f;
  RequestRewarded(answers);
  WatchAdvert(3.2f);
  Step(3);

  behaviour.lateRewardSeconds.reset();
  std::vector<bool> second;
  RequestRewarded(second);
  // Long enough for the first advert's late reward to turn up while the second advert is open. It
  // must not answer `second`.
  RunFor(2);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(second, IsEmpty());
  // Together with the 2 seconds above this makes 3.2, enough to earn the reward.
  WatchAdvert(1.2f);
  EXPECT_THAT(second, ElementsAre(true));
}

TEST_F(RewardedTest, OverlappingRequestsAreEachAnsweredOnce) {
  Start();
  RequestRewarded(answers);
  RequestInterstitial();
  // The interstitial cannot open over the rewarded advert, so its caller is called back at once
  // instead of being left waiting.
  EXPECT_EQ(closes, 1);
  WatchAdvert(3.2f);
  Step(3);
  EXPECT_THAT(answers, ElementsAre(true));

  Clock::Advance(std::chrono::minutes(1));
  RequestInterstitial();
  RequestRewarded(answers);
  // The other way round the rewarded request is refused at once, before any frame has run.
  EXPECT_THAT(answers, ElementsAre(true, false));
  WatchAdvert(0.1f);
  RunFor(1);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(RewardedTest, AnOwnerThatHasGoneIsNotCalled) {
  Start();
  std::optional<Tracked> popup(std::in_place);
  Facade::ShowRewardedAdInMenu(&*popup, "unlock_level", [](bool) { ADD_FAILURE(); });
  // Ends the owner's life while its advert is open. The callback must be dropped, yet the reward
  // is still reported.
  popup.reset();
  WatchAdvert(3.2f);
  EXPECT_THAT(Events(), Contains("ads_reward_complete"));
}

TEST_F(RewardedTest, OfflineItSaysSo) {
  Start();
  Device::SetReachable(false);
  RequestRewarded(answers);
  // The refusal comes within the call itself; the toast needs a moment to appear.
  EXPECT_THAT(answers, ElementsAre(false));
  RunFor(1);
  EXPECT_TRUE(Shows("toast_connect_internet"));
  EXPECT_FALSE(Showing("advert"));
}

TEST_F(RewardedTest, WithNoneLoadedItSaysSoAndRecoversWhenOneComes) {
  // Has to be set before Start, since that is when the adverts load.
  behaviour.failToLoad = true;
  Start();
  RequestRewarded(answers);
  EXPECT_THAT(answers, ElementsAre(false));
  RunFor(1);
  EXPECT_TRUE(Shows("toast_no_ad"));

  behaviour.failToLoad = false;
  RunFor(3);
  RequestRewarded(answers);
  WatchAdvert(3.2f);
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(RewardedTest, AnImpressionWithoutRevenueIsNotReported) {
  behaviour.revenueMicros.reset();
  Start();
  RequestRewarded(answers);
  WatchAdvert(3.2f);
  EXPECT_THAT(Events(), Not(Contains("ad_impression")));
  EXPECT_THAT(Records("attribution", "ad_revenue"), IsEmpty());
}

TEST_F(RewardedTest, TheMobileAdsClientAnswersOnceToo) {
  Start();
  NetworkAdClient client(*Facade::Instance(), sdks);
  const auto record = [this](bool rewarded) { answers.push_back(rewarded); };
  // Nothing has been loaded by this client yet, which gives the first false. The loop then adds
  // true for 3.2 seconds and false for 1.
  client.ShowRewardVideo(record);
  for (const float watched : {3.2f, 1.f}) {
    client.LoadRewardedAd();
    Step(2);
    client.ShowRewardVideo(record);
    WatchAdvert(watched);
  }
  // No RunFor comes before this check: this client has answered by the time the tap on the close
  // button is done.
  EXPECT_THAT(answers, ElementsAre(false, true, false));
}

}  // namespace
}  // namespace quandrel
