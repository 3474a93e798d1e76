// What the walkthroughs in tests/journeys cannot bring about or cannot see.
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "services/services_test.h"
#include "shell/book/menu.h"
#include "shell/loading_screen.h"
#include "shell/menu/quirlo_menu.h"
#include "shell/toast.h"

namespace quandrel {
namespace {

using namespace std::chrono_literals;

// Each test opens a menu scene on a running engine with the services faked, changes data, clock or
// connection, then looks objects up by name. Splash and first fetch are bypassed, so OpenMenu puts
// the user data into the state they would leave.
class Menus : public ServicesTest {
 protected:
  // In blocks of three, the tour's list has four advert tiles.
  void OpenMenu(const char* scene, std::string_view remoteValues = "{}") {
    // The values are served before the managers are loaded, so a fetch that starts with them
    // already finds these.
    Serve(remoteValues);
    Load("<Managers catalogue='workshop/tour' block='3'/>");
    Data().LoadUserData();
    // This is the flow that a first run ends with once it has reached the menu.
    Data().CurrentUserFlow = UserFlow::FIRST_LOAD_DONE;
    Start();
    Visit(scene);
  }
  // Loading the same scene again rebuilds it, which is how the tests make a menu pick up data
  // changed since it opened.
  void Visit(const char* scene) {
    Scenes::Load(scene);
    RunFor(1);
  }

  static GameDataManager& Data() { return *GameDataManager::Instance(); }
  static std::vector<NativeAdPtr>& Loaded() { return Facade::Instance()->ListNativeAdLoaded; }
  // Keeps the list's order, so index 0 is the topmost advert tile and the results can be compared
  // with Loaded() place by place.
  static std::vector<NativeAdPtr> TileAdverts() {
    std::vector<NativeAdPtr> adverts;
    for (const Ref<LevelUI>& tile : QuirloMenu::Instance()->LevelList()) {
      if (tile->IsNativeAd()) adverts.push_back(tile->AdvertView()->HeldAd());
    }
    return adverts;
  }
};

TEST_F(Menus, AdvertsFillTheTopViewAndTheTilesAndAreThenReplacedInTurn) {
  Screen::SetSize({540, 1200});
  OpenMenu("QuirloMenu", R"({"enableAd_selectLevel": "true", "refreshNativeAd_Rate": "60"})");
  QuirloMenu::Instance()->Refresh();  // must not count the tiles twice
  EXPECT_FLOAT_EQ(WorldToCanvas(Find("levelLayoutRect")->WorldBounds().max).y, 1200 - 350);
  RunFor(40);
  // A copy, because Loaded() refers to the live list, whose entries are replaced later on. With
  // four advert tiles it holds five adverts: index 0 for the top view and 1 to 4 for the tiles.
  const std::vector<NativeAdPtr> first = Loaded();
  ASSERT_EQ(first.size(), TileAdverts().size() + 1);
  EXPECT_EQ(Find<NativeAdVisualizeUi>("menuNativeAd")->HeldAd(), first[0]);
  EXPECT_EQ(TileAdverts(), std::vector(first.begin() + 1, first.end()));

  // At a rate of 60 this is time for two replacements: the top view's advert goes first, then the
  // first tile's, while the second tile still holds first[2].
  RunFor(120);
  EXPECT_NE(Find<NativeAdVisualizeUi>("menuNativeAd")->HeldAd(), first[0]);
  EXPECT_NE(TileAdverts()[0], first[1]);
  EXPECT_EQ(TileAdverts()[1], first[2]);

  // On a squarer screen there is a place fewer than there are adverts.
  Screen::SetSize({768, 1024});
  // Taken before the scene is rebuilt, so that the first tile can be compared with it after one
  // more refresh period.
  const NativeAdPtr oldest = Loaded()[0];
  Visit("QuirloMenu");
  RunFor(65);
  EXPECT_FALSE(Showing("menuNativeAd"));
  EXPECT_EQ(Loaded().size(), first.size());
  EXPECT_NE(TileAdverts()[0], oldest);
}

TEST_F(Menus, TheListOpensAtTheLastUnlockedLevelWhoseLockSpringsOnce) {
  OpenMenu("QuirloMenu");
  // The menu is already open, so it takes another visit for the list to be laid out around level
  // 8.
  Data().SetUserMaxUnlockLevel(8);
  Visit("QuirloMenu");
  EXPECT_NEAR(Find("tile8")->Position().y, Find("scrollRect")->WorldBounds().Center().y, 0.01f);
  EXPECT_TRUE(Showing("tile8/lock"));
  RunFor(1);
  // The lock has had two seconds in all to spring. A fresh scene without it shows that this is
  // remembered outside the scene.
  Visit("QuirloMenu");
  EXPECT_FALSE(Showing("tile8/lock"));
}

TEST_F(Menus, OfflineOnlyALoadedLevelIsEnteredAndOnlyOnce) {
  OpenMenu("QuirloMenu");
  // The connection goes only after the menu has run for a second, which leaves time for tile2's
  // level to be preloaded but not for tile1's to count as loaded.
  Device::SetReachable(false);
  Find<LevelUI>("tile1")->GoToLevel();
  EXPECT_TRUE(Toast::Instance()->ActiveAndShown());
  EXPECT_FALSE(LoadingScreen::Instance()->IsChanging());

  // The second tap comes while the screen is already changing. If it went through, the session
  // would count two levels instead of one.
  for (int tap = 0; tap < 2; ++tap) Find<LevelUI>("tile2")->GoToLevel();  // it was preloaded
  EXPECT_TRUE(LoadingScreen::Instance()->IsChanging());
  EXPECT_EQ(Data().SessionLevelPlayed, 1);
}

TEST_F(Menus, UnlockingAllTakesOneAdvertWhenNoneIsRequired) {
  OpenMenu("QuirloMenu", R"({"unlockAllLevel_AdCount": "0"})");
  Tap("unlockForOneDayButton");
  RunFor(0.5f);
  // With a required count of 0, a plain division of 0 by 0 would give NaN, which is not equal to 0
  // and would fail here.
  EXPECT_EQ(Find<Image>("progressImage")->fillAmount, 0);
  Tap("popupUnlockAll/unlockAllLevelButton");
  WatchAdvert(10);
  RunFor(1);
  EXPECT_TRUE(Data().UserUnlockFull());
}

TEST_F(Menus, TheEventCountsDownAndClosesAsItsLastDayBegins) {
  OpenMenu("BookMenu", R"({"specialEvent_LastDay": "06/12/2030"})");
  // 9:56:56 gone and 26:03:04 left make 36 hours between the clock's start and the event's end.
  // The label splits off the whole day, so 26:03:04 reads as 1D 02:03:04.
  Clock::Advance(9h + 56min + 56s);
  Tap("specialEventButton");
  EXPECT_EQ(Find<Label>("remainTxt")->Text(), "1D 02:03:04");
  // 26:03:04 less 26:02:05 leaves 59 seconds, and with no whole day left the day part is dropped.
  Clock::Advance(26h + 2min + 5s);
  Step();
  EXPECT_EQ(Find<Label>("remainTxt")->Text(), "00:00:59");
  Clock::Advance(59s);
  RunFor(0.5f);
  EXPECT_FALSE(Showing("popupGoldeLevel"));
}

TEST_F(Menus, TheEventsButtonGoesWhenItIsOverButNotForABadDate) {
  OpenMenu("BookMenu");
  // Each case is the date, whether the button shows and whether an error is logged. An empty date
  // hides the button quietly, while one that cannot be read, has no leading zero or does not exist
  // keeps it and logs.
  const std::tuple<const char*, bool, bool> cases[]{
      {"", false, false},        {"06/08/2030", false, false}, {"06/11/2030", true, false},
      {"6/11/2030", true, true}, {"02/30/2031", true, true},   {"soon", true, true}};
  for (const auto& [date, shown, logged] : cases) {
    Facade::RemoteConfigValue().Get("specialEvent_LastDay").SetData(date);
    Visit("BookMenu");
    EXPECT_EQ(Showing("specialEventButton"), shown) << date;
    // Take() also empties the trap, so one case's error neither counts for the next nor fails the
    // test at its end.
    EXPECT_EQ(!errors.Take().empty(), logged) << date;
  }
}

TEST_F(Menus, ABookWithNothingButACoverStillOpens) {
  OpenMenu("BookMenu");
  std::string scene = ReadFile(ContentFile("scenes/BookMenu.xml")).value();
  const std::string_view riffle = " riffle1 riffle2 riffle3";
  // If the scene no longer contains this text, find gives npos and erase throws, so the test
  // cannot pass on an unchanged book.
  scene.erase(scene.find(riffle), riffle.size());
  // Leaves the shipped BookMenu first, since Load adds the edited one to the canvas and Find goes
  // by name.
  Visit("workshop/room.xml");
  Load(scene);
  RunFor(1);
  Tap("tapToPlayButton");
  RunFor(2);
  EXPECT_EQ(Find("navigateArea")->Alpha(), 1);
  EXPECT_TRUE(Showing("levelContainer/tile1"));
}

using BookParts = EngineTest;

TEST_F(BookParts, APageStaysBoundAndEndsUpMirroredOverItsSpine) {
  const Ref<PageCurl> page =
      Load("<PageCurl backArt='book/page' size='880 1360' pivot='left'/>")->Get<PageCurl>();
  // A copy of the unturned mesh, because SetTurn changes the page's own vertices.
  const std::vector<MeshVertex> flat = page->vertices;
  for (float turn = 0; turn <= PageCurl::kTurned; turn += 5) {
    page->SetTurn(turn);
    EXPECT_LT(Distance(page->vertices.front().position, flat.front().position), 1) << turn;
  }
  EXPECT_THAT(page->indices, testing::IsEmpty()) << "none of its front shows";
  // With its pivot on the left, the page reaches from x 0 to 880 and from y -680 to 680. Turned
  // over, its far upper corner keeps its height and lands at x -880.
  EXPECT_LT(Distance(page->vertices.back().position, {-880, 680}), 1);
}

TEST_F(BookParts, AButtonGroupFitsItsShownElements) {
  const Ref<UIExpandableLayout> group = Load(R"(
    <UIExpandableLayout direction="Up" expandedMaxElement="5" collapsedMinElement="2"
                        arrowBtnSize="80" overlapSize="10">
      <VerticalLayout name="contentRect" with="SizeFitter" padding="0 10" spacing="0 20">
        <Repeat count="3"><Object name="item{i}" size="100"/></Repeat>
      </VerticalLayout>
      <Button name="arrowButtonRect"><Object name="arrow"/></Button>
    </UIExpandableLayout>)")
                                            ->Get<UIExpandableLayout>();
  RunFor(0.5f);
  EXPECT_EQ(Find("contentRect")->Size().y, 380);
  // The arrow button adds its 80 less the overlap of 10, so 380 becomes 450.
  EXPECT_EQ(group->Size().y, 450);
  EXPECT_EQ(Find("arrow")->Scale().y, -1);

  group->Collapse();
  // Checked before any frame has run: the arrow must not take a tap while the group is still
  // moving.
  EXPECT_FALSE(Find<Button>("arrowButtonRect")->IsInteractable());
  RunFor(0.5f);
  // One item fewer takes away its 100 and a gap of 20, so 450 becomes 330.
  EXPECT_EQ(group->Size().y, 330);

  Find("item1")->Hide();
  Find("item2")->Hide();
  group->UpdateRect();
  RunFor(0.5f);
  // Two items fewer than the full three take away 240 of the 380. The one left is below the
  // collapsed minimum of 2, so there is nothing to expand and the arrow goes.
  EXPECT_EQ(Find("contentRect")->Size().y, 140);
  EXPECT_FALSE(Find("arrowButtonRect")->IsActiveSelf());
}

}  // namespace
}  // namespace quandrel
