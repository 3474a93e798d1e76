#include "engine/base/random.h"
#include "engine/debug/debug_overlay.h"
#include "services/ads/ad_manager.h"
#include "services/services_test.h"

namespace quandrel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertPolicyTest : public ServicesTest {
 protected:
  // Asks for one, and closes it if it comes.
  bool InterstitialComes() {
    const int before = closes;
    RequestInterstitial();
    const bool atOnce = closes > before;
    if (!atOnce) WatchAdvert(0.1f);
    Step(3);
    EXPECT_EQ(closes, before + 1);
    return !atOnce;
  }

  bool AppOpenComes() {
    Engine::NotifyPause(true);
    Engine::NotifyPause(false);
    Step(4);
    return Showing("advert");
  }

  bool BannerComes() {
    Facade::ShowBanner();
    return Showing("advertBanner");
  }
};

TEST_F(AdvertPolicyTest, AnInterstitialIsReportedAndTheNextIsLoaded) {
  Start();
  ForgetRecords();
  RequestInterstitial();
  Step(3);
  Tap("advertPoster");
  EXPECT_EQ(closes, 0);
  Tap("advertClose");
  Step(3);
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(Events(), ElementsAre("ad_inter_show", "ad_impression", "ad_inter_click",
                                    "ad_inter_load_success"));
  EXPECT_THAT(Events("attribution"), ElementsAre("af_inters_show", "af_inters_displayed"));
  EXPECT_EQ(ParamsOf("af_inters_show", "attribution"), R"({"af_level":"0","placement":"quit"})");
}

TEST_F(AdvertPolicyTest, TheIntervalRunsFromTheLastAdvertAndNotFromARefusal) {
  Start();
  EXPECT_TRUE(InterstitialComes());
  Clock::Advance(29500ms);
  EXPECT_FALSE(InterstitialComes());
  Clock::Advance(500ms);
  EXPECT_TRUE(InterstitialComes());

  Clock::Advance(30s);
  Facade::ShowRewardedAdInMenu(&owner, "unlock_level", nullptr);
  WatchAdvert(3.2f);
  EXPECT_FALSE(InterstitialComes());
}

TEST_F(AdvertPolicyTest, AnAttemptWithNothingLoadedStillRestartsTheInterval) {
  sdks.Behaviour(AdvertKind::Interstitial).loadSeconds = 3;
  Start();
  EXPECT_FALSE(InterstitialComes());
  RunFor(3);
  EXPECT_FALSE(InterstitialComes());
  Clock::Advance(30s);
  EXPECT_TRUE(InterstitialComes());
}

TEST_F(AdvertPolicyTest, AnInterstitialThatFailsToShowClosesAndLoadsNoOther) {
  sdks.Behaviour(AdvertKind::Interstitial).failToShow = true;
  Start();
  RequestInterstitial();
  RunFor(1);
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(Events(), Contains("ad_inter_load_success").Times(1));
}

TEST_F(AdvertPolicyTest, AnAdBreakGivesNoticeInRealTime) {
  Start();
  Time::SetScale(0);
  Facade::ShowAdBreakInter(&owner, [this] { ++closes; });
  RunFor(0.75f);
  EXPECT_TRUE(Showing("adBreak"));
  EXPECT_FALSE(Showing("advert"));
  WatchAdvert(0.15f);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Showing("adBreak"));
  EXPECT_EQ(Facade::Instance()->AdLocation(), "ad_break");

  Facade::ShowAdBreakInter(&owner, [this] { ++closes; });
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(Showing("adBreak"));
}

struct Gate {
  const char* name;
  std::string served;
  bool cheat, offline;
  bool banner, appOpen, interstitial;
};

class AdvertGateTest : public AdvertPolicyTest, public testing::WithParamInterface<Gate> {};

TEST_P(AdvertGateTest, LetsThroughOnlyWhatItShould) {
  const Gate& gate = GetParam();
  Serve(gate.served);
  Create();
  Facade::Instance()->cheat = gate.cheat;
  Start();
  Device::SetReachable(!gate.offline);
  EXPECT_EQ(BannerComes(), gate.banner);
  EXPECT_EQ(InterstitialComes(), gate.interstitial);
  EXPECT_EQ(AppOpenComes(), gate.appOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Each, AdvertGateTest,
    testing::Values(Gate{"None", "{}", false, false, true, true, true},
                    Gate{"Debug", "{}", true, false, false, false, false},
                    Gate{"Offline", "{}", false, true, true, true, false},
                    Gate{"Review", Json{{"versionReview", Device::AppVersion()}}.dump(), false,
                         false, false, false, true},
                    Gate{"NoBanner", R"({"activeBanner":"no"})", false, false, false, true, true},
                    Gate{"NoAppOpen", R"({"activeOpenAd":"0"})", false, false, true, false, true},
                    Gate{"NoInterstitial", R"({"activeInterstitial":""})", false, false, true, true,
                         false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdvertPolicyTest, InDebugModeRewardsAreFreeAndUnreported) {
  Start();
  Facade::Instance()->cheat = true;
  ForgetRecords();
  std::vector<bool> answers;
  RequestRewarded(answers);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_THAT(Events("attribution"), IsEmpty());
}

TEST_F(AdvertPolicyTest, TheDebugPanelOpensTheTestSuite) {
  Create();
  Facade::Instance()->cheat = true;
  Start();
  const Ref<DebugOverlay> panel = Engine::Canvas().GetInChildren<DebugOverlay>();
  for (const char* control : {"Debug", "Test suite"}) {
    TapAt(panel->ScreenPointOf(control).value());
    Step(5);
  }
  EXPECT_TRUE(Showing("advert"));
}

TEST_F(AdvertPolicyTest, ComingBackFromOurOwnAdvertBringsNoAppOpenAdvert) {
  Start();
  EXPECT_TRUE(InterstitialComes());
  RunFor(1);
  EXPECT_FALSE(Showing("advert"));

  EXPECT_TRUE(AppOpenComes());
  Clock::Advance(1min);
  Tap("advertClose");
  RunFor(1);
  EXPECT_FALSE(Showing("advert"));
  EXPECT_THAT(ParamsOf("ad_impression"), testing::HasSubstr("app_open"));
}

TEST_F(AdvertPolicyTest, AppOpenRequestsAreFifteenSecondsApartEvenWhenOneShowedNothing) {
  Create();
  Facade::Instance()->SetEnabled(false);
  AdManager ads(*Facade::Instance(), sdks);
  ads.Init(Facade::Instance()->adConfig);
  ads.ShowAppOpenAd();
  RunFor(5);
  Clock::Advance(14900ms);
  EXPECT_FALSE(AppOpenComes());
  Clock::Advance(100ms);
  EXPECT_TRUE(AppOpenComes());
}

TEST_F(AdvertPolicyTest, AnAppOpenAdvertExpiresAfterFourHours) {
  Start();
  Clock::Advance(4h);
  EXPECT_FALSE(AppOpenComes());
  Clock::Advance(-1s);
  EXPECT_TRUE(AppOpenComes());
}

TEST_F(AdvertPolicyTest, AColdStartWaitsOnlyAsLongAsItWasTold) {
  sdks.Behaviour(AdvertKind::AppOpen).loadSeconds = 1.1f;
  Create();
  Facade::ShowAppOpenAdColdStart(1.5f);
  Facade::ShowAppOpenAdColdStart(0);
  RunFor(2);
  EXPECT_FALSE(Showing("advert"));
  Facade::ShowAppOpenAdColdStart(3);
  Step(3);
  EXPECT_TRUE(Showing("advert"));
}

TEST_F(AdvertPolicyTest, TheBannerKeepsToTheBottomAndIsCountedOnlyWhenShown) {
  Create();
  Step();
  EXPECT_FALSE(BannerComes());
  RunFor(5);
  ASSERT_TRUE(Showing("advertBanner"));
  EXPECT_NEAR(WorldToCanvas(Find("advertBanner")->WorldBounds().max).y, -960 + 110, 0.1f);

  Facade::HideBanner();
  RunFor(130);
  EXPECT_FALSE(Showing("advertBanner"));
  EXPECT_THAT(Events(), Contains("ad_impression").Times(1));
}

TEST_F(AdvertPolicyTest, AdvertsLeaveTheGamesRandomNumbersAlone) {
  Random::Seed(5);
  const int first = Random::Int(0, 1 << 30);
  Random::Seed(5);
  Start();
  EXPECT_TRUE(InterstitialComes());
  EXPECT_EQ(Random::Int(0, 1 << 30), first);
}

TEST_F(AdvertPolicyTest, RefusedConsentMeansNoAdvertsAndNoAttributionStart) {
  sdks.Consent().behaviour = LocalConsentForm::Behaviour::Ask;
  Start();
  Tap("consentRefuse");
  RunFor(5);
  EXPECT_FALSE(Showing("consentForm"));
  EXPECT_FALSE(BannerComes());
  EXPECT_FALSE(InterstitialComes());
  EXPECT_FALSE(AppOpenComes());
  EXPECT_FALSE(Facade::Instance()->CanRequestNativeAd);
  EXPECT_THAT(Records("attribution", "start"), IsEmpty());

  std::vector<bool> answers;
  RequestRewarded(answers);
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_TRUE(Shows("toast_no_ad"));
}

class ConsentTest : public AdvertPolicyTest,
                    public testing::WithParamInterface<LocalConsentForm::Behaviour> {};

TEST_P(ConsentTest, AnythingButARefusalStartsTheAdverts) {
  sdks.Consent().behaviour = GetParam();
  Start();
  if (GetParam() == LocalConsentForm::Behaviour::Ask) Tap("consentAllow");
  RunFor(5);
  EXPECT_TRUE(InterstitialComes());
  EXPECT_EQ(Records("attribution", "start").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Each, ConsentTest,
                         testing::Values(LocalConsentForm::Behaviour::Ask,
                                         LocalConsentForm::Behaviour::FailUpdate,
                                         LocalConsentForm::Behaviour::FailForm));

}  // namespace
}  // namespace quandrel
