// A house advert in the level list, tapped as a player would.
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "platform/device.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "playtest/session/hand.h"
#include "playtest/walkthrough/interpreter.h"
#include "shell/menu/level_ui.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

TEST(MenuAdvert, ATapOnItsTileIsItsClickAndLeadsToTheAdvertiser) {
  const ErrorTrap errors;
  Session session({.remoteValues = JOURNEY_FOLDER "/every_advert.json",
                   .firstScene = "workshop/list_menu.xml"});
  // Swipes on until an advert's headline can be pressed, twelve times at most. If none turns up
  // the script still ends, and the search for a tile below decides.
  Interpreter(session).Play(ParseScript(R"(
    wait-until scene QuirloMenu
    wait 6
    repeat 12
      if reachable nativeAdGO/container/headLineText
        break
      end
      swipe scrollRect up 500
      wait 1.5
    end)",
                                        "test.play"));
  Ref<LevelUI> tile;
  for (const Ref<LevelUI>& each : Engine::Canvas().GetAllInChildren<LevelUI>()) {
    // The order matters: the advert view is asked only once the tile is known to be an active
    // advert tile.
    if (each->IsNativeAd() && each->IsActiveInHierarchy() && each->AdvertView()->HeldAd())
      tile = each;
  }
  ASSERT_TRUE(tile);
  int clicks = 0;
  tile->AdvertView()->HeldAd()->onClicked.Add(tile.Pointer(), [&clicks] { ++clicks; });
  // The headline, and the paper beside the picture, clear of every asset.
  const Rect card = tile->AdvertView()->GetObject().WorldBounds();
  Hand hand(session);
  // Both points are worked out before the first tap, so nothing that tap changes can shift the
  // second. They are in world units and become screen points only when tapped.
  for (const Vec2 point : {tile->Find("container/headLineText")->WorldBounds().Center(),
                           Vec2{card.min.x + card.Width() * 0.12f, card.Center().y}}) {
    hand.Tap(Screen::FromWorld(point));
    session.Wait(0.5f);
  }
  EXPECT_EQ(clicks, 2);
  // Each also accepts an empty list, so the size is checked separately: one opening for each tap.
  EXPECT_THAT(Device::OpenedUrls(), testing::Each("market://details?id=com.quandrel.game"));
  EXPECT_EQ(Device::OpenedUrls().size(), 2u);
  // The taps must not have started a level, as a tap on a tile in this list otherwise might.
  EXPECT_EQ(Scenes::ActiveName(), "QuirloMenu");
}

}  // namespace
}  // namespace quandrel::playtest
