/*
 * Drives touchable, scrollable and zoomable objects with simulated fingers and a mouse wheel, then
 * checks their flags and places. Points are canvas coordinates, which OnScreen turns into screen
 * ones for Input. The counters are held by reference and grow as frames run, so a test sets them
 * up before its gestures.
 */
#include "components/pinch_zoom_object.h"
#include "components/pointer_test.h"
#include "components/touchable_object.h"

namespace quandrel {
namespace {

class Touching : public PointerTest {
 protected:
  Ref<TouchableObject> LoadDoor() {
    return Load(R"(<TouchableObject size="800"/>)")->Get<TouchableObject>();
  }

  // Two fingers, level and centred, from one distance apart to each of the others in turn.
  void Pinch(float from, std::initializer_list<float> spans) {
    // Both fingers act before the one Step, so a frame shows a single change of distance. spans
    // needs at least one value, since the fingers lift at its last one.
    const auto both = [this](auto act, float span) {
      act(0, OnScreen({-span / 2, 0}));
      act(1, OnScreen({span / 2, 0}));
      Step();
    };
    both(Input::Press, from);
    for (const float span : spans) both(Input::Move, span);
    both(Input::Release, *std::rbegin(spans));
    Step();
  }
};

TEST_F(Touching, ASecondPressIsADoubleTapOnlyInsideTheWindow) {
  const auto door = LoadDoor();
  const int& taps = CountFrames([&] { return door->isTap(); });
  const int& doubleTaps = CountFrames([&] { return door->isDoubleTap(); });
  Tap({});
  // The window closes somewhere between 0.4 and 0.6 seconds: this gap gives two single taps, the
  // next one a double.
  RunFor(0.6f);
  Tap({});
  EXPECT_EQ(doubleTaps, 0);
  RunFor(0.4f);
  Tap({});
  EXPECT_EQ(doubleTaps, 1);
  // ResetState forgets the tap just made, so the one that follows at once counts as a first tap.
  door->ResetState();
  Tap({});
  RunFor(1);
  EXPECT_EQ(std::tie(taps, doubleTaps), std::tuple(4, 1));

  door->SetInteractable(false);
  Tap({});
  EXPECT_EQ(taps, 4);
}

TEST_F(Touching, HidingDoesNotLeaveTheWindowOpen) {
  const auto door = LoadDoor();
  Tap({});
  door->Hide();
  // Longer than the window but spent hidden: a timer that stood still meanwhile would turn the
  // next press into a double tap.
  RunFor(1);
  door->Show();
  Press({});
  EXPECT_FALSE(door->isDoubleTap());
}

TEST_F(Touching, ACallbackTakesThePlaceOfTheTemplatesEvent) {
  Load(R"(<TouchableObject name="door" size="200" onTap="lamp.Show" onDoubleTap="lamp.Hide">
            <Object name="lamp" active="false"/>
          </TouchableObject>)");
  Tap({});
  EXPECT_TRUE(Find("lamp")->IsActiveSelf());
  int knocks = 0;
  Find<TouchableObject>("door")->onSecondTap = [&] { ++knocks; };
  Press({});
  EXPECT_EQ(knocks, 1);
  EXPECT_TRUE(Find("lamp")->IsActiveSelf());
}

TEST_F(Touching, ASwipeIsJudgedBySpeedAndIsNoTap) {
  const auto door = LoadDoor();
  const int& taps = CountFrames([&] { return door->isTap(); });
  Press({});
  MoveTo({40, 0});
  EXPECT_TRUE(door->isDrag());
  // Moves of 10 are too slow for a drag where 40 was enough.
  for (float x = 50; x < 300; x += 10) {
    MoveTo({x, 0});
    EXPECT_FALSE(door->isDrag());
  }
  Release();
  EXPECT_EQ(taps, 0);
}

TEST_F(Touching, AGroupWithNoShapeIsHitOnItsPictures) {
  const auto group =
      Load(R"(<TouchableObject><Image name="part" at="200 0" size="100"/></TouchableObject>)");
  Tap({200, 0});
  EXPECT_TRUE(group->Get<TouchableObject>()->isTap());
  EXPECT_EQ(Find("part")->Tag(), "Player");
}

TEST_F(Touching, ACurtainStopsAtItsLimitAndSpringsBack) {
  Load(R"(<Object scale="1.1">
            <Object name="stop" at="-133 0"/> <Object name="moon" active="false"/>
            <ScrollableObject name="curtain" size="300" vertical="false" leftLimit="stop"
                              onReachLeft="moon.Show" returnToStartPosition="true"/>
          </Object>)");
  Press({});
  MoveTo({-30, 0});
  // The limit holds in the parent's space, where a scale of 1.1 puts the stop's -133 at about -146
  // on the canvas. y stays 0 because vertical is off.
  MoveTo({-400, 200});
  EXPECT_THAT(Find("curtain")->LocalPosition(), IsAt(-133, 0));
  Release();
  EXPECT_TRUE(Find("moon")->IsActiveSelf());
  RunFor(1.1f);
  EXPECT_THAT(PlaceOf(Find("curtain")), IsAt(0, 0));
}

TEST_F(Touching, ACurtainLockedInMidDragIsNotPulledByLaterPressesElsewhere) {
  const auto curtain = Load(R"(<ScrollableObject size="300"/>)")->Get<ScrollableObject>();
  Carry({}, {50, 0});
  curtain->SetInteractable(false);
  // The finger lifts while the curtain is locked, so the drag has to end without this release. The
  // later tap lies outside the curtain.
  Release();
  curtain->SetInteractable(true);
  Step();
  Tap({400, 600});
  EXPECT_THAT(PlaceOf(curtain), IsAt(0, 0));
}

TEST_F(Touching, PanningThroughAChildStartsWithoutAJump) {
  Load(R"(<ScrollableObject name="map">
            <TouchableObject at="300 300" size="200" parentScrollHandler="map"/>
          </ScrollableObject>)");
  Press({300, 300});
  // This first move of 40 starts the pan and is not added to it; the map then follows from 340 to
  // 390, which is 50.
  MoveTo({340, 300});
  MoveTo({390, 300});
  EXPECT_THAT(PlaceOf(Find("map")), IsAt(50, 0));
}

TEST_F(Touching, APinchScalesWithinLimitsAndTheZoomedPictureCoversItsFrame) {
  const auto picture =
      Load(R"(<PinchZoomObject size="1000" with="ScrollableObject" followPinchZoom="true"/>)");
  const int& starts = CountRaises(picture->Get<PinchZoomObject>()->onStartZoom);
  // 100 to 900 asks for 9 and stops at 4; 900 to 30 asks for 4 * 30 / 900 and stops at 0.5; 100 to
  // 300 then gives 0.5 * 3 = 1.5.
  for (const auto [from, to, scale] :
       {std::tuple(100, 900, 4.f), std::tuple(900, 30, 0.5f), std::tuple(100, 300, 1.5f)}) {
    Pinch(from, {static_cast<float>(to)});
    EXPECT_NEAR(picture->Scale().x, scale, 1e-3);
  }
  EXPECT_EQ(starts, 1);
  Press({-450, 0});
  MoveTo({-400, 0});
  // At scale 1.5 the picture is 1500 wide over a frame of 1000, so it can move (1500 - 1000) / 2 =
  // 250 before an edge shows.
  MoveTo({500, 0});
  EXPECT_NEAR(PlaceOf(picture).x, 250, 0.5);
}

TEST_F(Touching, TheWheelClosesInOnThePointerAndZoomingOutUncoversNothing) {
  const auto picture = Load(R"(<ScrollableObject size="1000" with="PinchZoomObject"
                                                 minScale="1" followFingers="true"/>)");
  Input::TurnWheel(2, OnScreen({300, -200}));
  RunFor(0.5f);
  // Where the picture's own point (300, -200) is now. At scale 1.5, for example, the picture must
  // have moved by (-150, 100) to keep it under the pointer.
  const Vec2 underPointer = PlaceOf(picture) + Vec2{300, -200} * picture->Scale().x;
  EXPECT_GT(picture->Scale().x, 1.4f);
  EXPECT_NEAR(Distance(underPointer, {300, -200}), 0, 1);

  // Back at minScale the picture is just as large as its frame, so the centre is the one place
  // that leaves no gap.
  Input::TurnWheel(-5, OnScreen({-400, 400}));
  RunFor(0.5f);
  EXPECT_NEAR(Distance(PlaceOf(picture), {}), 0, 0.5);
}

TEST_F(Touching, FingersThatLandOnOneSpotMeasureFromWhereTheyPart) {
  const auto picture = Load(R"(<PinchZoomObject size="1000"/>)");
  // No ratio can be taken from a distance of 0, so the scale counts from the next one: 200 / 100 =
  // 2.
  Pinch(0, {100, 200});
  EXPECT_NEAR(picture->Scale().x, 2, 1e-3);
}

}  // namespace
}  // namespace quandrel
