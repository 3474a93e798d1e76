/*
 * Launches the game through its first scene and checks that it gets to the menu, whatever the
 * fetch, the connection or the first level does. Tests set up the served values or the connection
 * before Launch, because start-up reads them from then on.
 */
#include "engine/scene/scenes.h"
#include "services/services_test.h"
#include "shell/toast.h"

namespace quandrel {
namespace {

class StartUp : public ServicesTest {
 protected:
  void Launch() { Scenes::Load("workshop/list_menu.xml"); }
  // Not a mere query: each call runs two more seconds, so calling it again gives the start-up more
  // time.
  bool ReachesMenu() {
    RunFor(2);
    return Scenes::ActiveName() == "QuirloMenu";
  }
  static GameDataManager& Data() { return *GameDataManager::Instance(); }
};

TEST_F(StartUp, AFirstRunTakesTheRemoteOrderAndLaterFetchesDoNot) {
  Serve(R"({"levelOrder": "912,911,913,914,915,916,917,918,919,920,921"})");
  Launch();
  ASSERT_TRUE(ReachesMenu());
  EXPECT_EQ(Data().LevelOrder().front(), 912);
  EXPECT_EQ(Data().CurrentUserFlow, UserFlow::FIRST_LOAD_DONE);

  // Two seconds with another order on offer must leave the order of the first run in place.
  Serve(R"({"levelOrder": "913,912,911,914,915,916,917,918,919,920,921"})");
  RunFor(2);
  EXPECT_EQ(Data().LevelOrder().front(), 912);
}

TEST_F(StartUp, OfflineAFirstRunAsksUntilThereIsAConnection) {
  Device::SetReachable(false);
  Launch();
  EXPECT_FALSE(ReachesMenu());
  // Closing the toast does not end the wait: it has to be back after the next two seconds.
  Tap("toast/closeButton");
  EXPECT_FALSE(ReachesMenu());
  EXPECT_TRUE(Toast::Instance()->ActiveAndShown());

  Device::SetReachable(true);
  EXPECT_TRUE(ReachesMenu());
}

TEST_F(StartUp, AFetchThatEndedBeforeTheSplashDoesNotHoldIt) {
  // The managers are there a second before the splash, so their fetch is over when the splash
  // begins to wait for it.
  Load("<Managers catalogue='workshop/tour'/>");
  RunFor(1);
  Launch();
  EXPECT_TRUE(ReachesMenu());
}

TEST_F(StartUp, InReviewModeALevelThatCannotLoadLeadsToTheMenu) {
  Serve(fmt::format(R"({{"versionReview": "{}"}})", Device::AppVersion()));
  Launch();
  Step();
  // After a single frame the only level becomes one whose file does not exist, so entering it has
  // to fail.
  Data().SetCatalogue({.levels = {{.ID = 1, .LevelPref = "missing.xml"}}, .order = {{1}}});
  EXPECT_TRUE(ReachesMenu());
  // The error is expected, and taking it keeps the trap from failing the test.
  EXPECT_THAT(errors.Take(), testing::Contains(testing::HasSubstr("could not be loaded")));
}

class OddRemoteValues : public StartUp, public testing::WithParamInterface<const char*> {};

TEST_P(OddRemoteValues, DoNotHoldTheSplash) {
  Serve(GetParam());
  Launch();
  EXPECT_TRUE(ReachesMenu());
}

INSTANTIATE_TEST_SUITE_P(Served, OddRemoteValues,
                         testing::Values("a fetch that fails", R"({"assetBundleToLoad": "99"})",
                                         R"({"assetBundleToLoad": "-1"})",
                                         R"({"assetBundleToLoad": "0"})"));

}  // namespace
}  // namespace quandrel
