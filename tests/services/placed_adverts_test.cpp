// The medium rectangle and native adverts: those that the game puts somewhere itself.

#include "services/ads/native_ad_visualize_ui.h"
#include "services/services_test.h"
#include "shell/localization/language_manager.h"

namespace quandrel {
namespace {

using testing::Contains;
using testing::Not;
using PlacedAdvertsTest = ServicesTest;

TEST_F(PlacedAdvertsTest, TheRectangleIsCentredOnAPointInDensityIndependentPixels) {
  Device::EditFacts().dpi = 400;
  Start();
  EXPECT_FALSE(Showing("advertRectangle"));
  Facade::ShowMrec(100, 120);
  ASSERT_TRUE(Showing("advertRectangle"));
  const Vec2 center = Screen::FromWorld(Find("advertRectangle")->Position());
  EXPECT_NEAR(center.x, 250, 0.1f);
  EXPECT_NEAR(center.y, 960 - 300, 0.1f);
  Facade::HideMrec();
  EXPECT_FALSE(Showing("advertRectangle"));
}

TEST_F(PlacedAdvertsTest, TheFirstRequestForARectangleOnlyLoadsOne) {
  Create();
  RunFor(1);
  Facade::ShowMrec(270, 480);
  Step(3);
  EXPECT_FALSE(Showing("advertRectangle"));
  Facade::ShowMrec(270, 480);
  EXPECT_TRUE(Showing("advertRectangle"));
}

TEST_F(PlacedAdvertsTest, ARectangleThatReloadsReportsEachPaymentOnce) {
  Start();
  Facade::ShowMrec(270, 480);
  RunFor(65);
  EXPECT_THAT(Events(), Contains("ad_impression").Times(3));
  EXPECT_EQ(Records("attribution", "ad_revenue").size(), 3u);
  EXPECT_EQ(ParamsOf("ad_impression"), R"({"ad_source":"mobile_ads","ad_format":"mrec",)"
                                       R"("currency":"USD","value":0.001500000013038516})");
}

TEST_F(PlacedAdvertsTest, ANativeAdvertLastsExactlyAsLongAsSomethingHoldsIt) {
  Start();
  std::vector<NativeAdPtr>& loaded = Facade::Instance()->ListNativeAdLoaded;
  ASSERT_EQ(loaded.size(), 1u);
  const std::weak_ptr<NativeAd> first = loaded[0];
  const auto view = Load("<NativeAdStrip/>")->Get<NativeAdVisualizeUi>();
  const auto copy = Load("<NativeAdTile/>")->Get<NativeAdVisualizeUi>();
  view->LoadNativeAd(loaded[0]);
  copy->FakeAd(loaded[0]);
  Step();

  Facade::RefreshNativeAd(&owner, 0, [view](const NativeAdPtr& ad) { view->RefreshNativeAd(ad); });
  Step(3);
  EXPECT_EQ(view->HeldAd(), loaded[0]);
  EXPECT_FALSE(first.expired());
  copy->FakeAd(nullptr);
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(copy->Find("placeHolder")->IsActiveInHierarchy());
  EXPECT_FALSE(copy->Find("container")->IsActiveInHierarchy());
}

TEST_F(PlacedAdvertsTest, ARefreshThatFailsOrLiesOutsideTheListChangesNothing) {
  Start();
  const std::vector<NativeAdPtr> before = Facade::Instance()->ListNativeAdLoaded;
  const auto never = [](const NativeAdPtr&) { ADD_FAILURE(); };
  Facade::RefreshNativeAd(&owner, 1, never);
  Facade::RefreshNativeAd(&owner, -1, never);
  Step(3);
  sdks.Behaviour(AdvertKind::Native).failToLoad = true;
  Facade::RefreshNativeAd(&owner, 0, never);
  Step(3);
  EXPECT_EQ(Facade::Instance()->ListNativeAdLoaded, before);
}

TEST_F(PlacedAdvertsTest, ANativeAdvertPaysOnceAndACopyOfItNever) {
  Start();
  const NativeAdPtr ad = Facade::Instance()->ListNativeAdLoaded.at(0);
  const auto view = Load("<NativeAdStrip/>")->Get<NativeAdVisualizeUi>();
  view->FakeAd(ad);
  Step(3);
  EXPECT_EQ(view->Find("headLineText")->Get<Label>()->Text(), ad->Headline());
  EXPECT_THAT(Events(), Contains("ad_impression").Times(0));
  for (int visit = 0; visit < 2; ++visit) {
    view->LoadNativeAd(ad);
    Step(3);
  }
  EXPECT_THAT(Events(), Contains("ad_impression").Times(1));
}

TEST_F(PlacedAdvertsTest, AClickGoesToTheNativeAdvertThatTheViewNowHolds) {
  Start();
  Facade::LoadNativeAd();
  Step(3);
  const auto view = Load("<NativeAdStrip/>")->Get<NativeAdVisualizeUi>();
  Names heard;
  for (const std::string name : {"first", "second"}) {
    const NativeAdPtr ad = Facade::Instance()->ListNativeAdLoaded.at(name == "first" ? 0 : 1);
    ad->onImpression.Add(&owner, [&heard, name] { heard.push_back(name + " seen"); });
    ad->onClicked.Add(&owner, [&heard, name] { heard.push_back(name + " clicked"); });
    view->LoadNativeAd(ad);
    Step(3);
    Tap(name == "first" ? "ctaText" : "adIcon");
  }
  EXPECT_EQ(heard, (Names{"first seen", "first clicked", "second seen", "second clicked"}));
}

TEST_F(PlacedAdvertsTest, AnAdvertOnScreenFollowsTheLanguage) {
  Start();
  Facade::ShowBanner();
  const Ref<Label> line = Find<Label>("advertBanner/advertLine");
  const std::string english = line->Text();
  LanguageManager::UpdateLanguage(Language::Spanish);
  RunFor(0.5f);
  EXPECT_NE(line->Text(), english);
}

TEST_F(PlacedAdvertsTest, PromotionsReachEveryLevelOfTheCatalogueButTheOneBeingPlayed) {
  Create();
  GameDataManager& data = *GameDataManager::Instance();
  const int levels = static_cast<int>(data.LevelOrder().size());
  ASSERT_GE(levels, 2);
  const auto calls = [levels] {
    Names calls;
    for (int turn = 0; turn < levels; ++turn) calls.push_back(PromoteLevel(turn).callToAction);
    return calls;
  };
  for (int number = 1; number <= levels; ++number)
    EXPECT_THAT(calls(), Contains(fmt::format("Level {}", number)));

  data.OnEnterLevel(1, data.GetLevelDataByOrder(1));
  EXPECT_THAT(calls(), Not(Contains("Level 2")));
  EXPECT_THAT(calls(), Contains("Level 1"));
}

}  // namespace
}  // namespace quandrel
