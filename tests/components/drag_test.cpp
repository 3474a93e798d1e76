/*
 * Drags items about with a simulated finger and checks where they end up, which sorting they carry
 * and which actions their drops finish. LoadItem builds the common scene, and Drag, Carry and
 * Release play the gesture frame by frame. Counters started before a gesture tell how often an
 * event was raised or a state was seen. Time has to be run on after a release before an item can
 * be expected back at its start.
 */
#include "components/draggable_object_on_scroll_rect.h"
#include "components/pointer_test.h"
#include "components/touchable_object.h"

namespace quandrel {
namespace {

class Dragging : public PointerTest {
 protected:
  // An item at the origin that rides on the pointer, and a bin to its right.
  void LoadItem(std::string_view attributes, std::string_view more = "") {
    // The extra markup goes in as an argument, so braces inside it, such as {action}, reach the
    // loader untouched.
    Load(fmt::format(R"(<InteractBounder>
        <DraggableObject name="item" size="100" order="3" mouseOffset="0" {}/>
        <RectangleArea name="bin" at="400 0" size="200"/> {}
      </InteractBounder>)",
                     attributes, more));
    item = Find<DraggableObject>("item");
  }

  // True only between the drop and the start of the way back, a state that may last a single
  // frame.
  bool IsReleasedInBin() {
    return Find<Area>("bin")->ContainsPoint(item->Position()) && !item->IsDragging() &&
           !item->IsReturnPosition();
  }

  static constexpr Vec2 kBin{400, 0};
  static constexpr Sorting kOwnOrder{std::nullopt, 3};
  Ref<DraggableObject> item;
};

TEST_F(Dragging, FollowsLiftedWithinTheFieldAndReturnsAtItsSpeed) {
  LoadItem(R"(returnToStartPosition="true")");
  // Keep the counter as a reference: it goes on counting, and a copy would stay at 0.
  const int& returns = CountRaises(item->OnReturnToStartPos);
  Press({});
  MoveTo(kBin);
  EXPECT_THAT(PlaceOf(item), IsAt(100, 0)) << "a quarter of the gap in a frame";
  EXPECT_EQ(item->GetSorting().layer, SortingLayer::Drag);
  // The finger goes on to 539, but the item is held at 510 by the field around it.
  MoveTo({539, 0}, 50);
  EXPECT_THAT(PlaceOf(item), IsAt(510, 0));

  Release();
  // The 510 units back take about half a second, so the item is still on its way after 0.45 s and
  // home by 0.55 s.
  RunFor(0.45f);
  EXPECT_TRUE(item->IsReturnPosition());
  RunFor(0.1f);
  EXPECT_THAT(PlaceOf(item), IsAt(0, 0));
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(item->GetSorting(), kOwnOrder);
}

TEST_F(Dragging, EveryPollerSeesTheGrabAndTheReleaseOnce) {
  for (const char* mode : {"", R"(returnImmediately="true")"}) {
    LoadItem(fmt::format(R"(returnToStartPosition="true" {})", mode));
    // The counters outlive this pass, while IsReleasedInBin reads the member item, which the next
    // pass replaces. Checking own as well ties each counter to the item of its own pass.
    const Ref<DraggableObject> own = item;
    const int& early = CountFrames([=, this] { return own && IsReleasedInBin(); });
    const int& grabs = CountFrames([=] { return own && own->Touched(); });
    Drag({}, kBin);
    // This poller starts when the release frame has already run, and must still catch the drop
    // once.
    const int& late = CountFrames([=, this] { return own && IsReleasedInBin(); });
    RunFor(1);
    EXPECT_EQ(std::tie(early, grabs, late), std::tuple(1, 1, 1)) << mode;
    item->Parent()->DestroyObject();
    Step();
  }
}

TEST_F(Dragging, AnItemTakenAtItsReleaseStaysAndKeepsTheOrderItIsGiven) {
  LoadItem(R"(returnToStartPosition="true")");
  item->SetInteractable(false);
  EXPECT_EQ(item->GetSorting(), kOwnOrder);
  item->SetInteractable(true);

  Drag({}, kBin);
  // Switching the item off right after its drop cancels the way back. Doing so again after the new
  // order is set must not bring back the old order of 3.
  item->SetInteractable(false);
  item->SetSortingOrder(9);
  item->SetInteractable(false);
  RunFor(1);
  EXPECT_THAT(PlaceOf(item), IsAt(400, 0));
  EXPECT_EQ(item->GetSorting(), (Sorting{std::nullopt, 9}));
}

TEST_F(Dragging, ADropFinishesTheFirstActionThatMayBeFinished) {
  LoadItem(R"(returnToStartPosition="true" interactAction="locked first second")", R"(
      <LevelAction name="locked" with="Requirement" actions="second"/>
      <LevelAction name="first"/> <LevelAction name="second"/>
      <Repeat each="locked first second" as="action">
        <CircleArea name="{action}Area" at="400 0" size="200" interactAction="{action}"/>
      </Repeat>)");
  // A drop away from the areas finishes nothing, so "first" is still open when the loop begins.
  Drag({}, {-400, 0});
  RunFor(1);
  // "locked" is listed first but requires "second", so the first drop passes over it to "first",
  // the next reaches "second", and only the third can finish "locked". The area of a finished
  // action is switched off.
  for (const std::string expected : {"first", "second", "locked"}) {
    EXPECT_FALSE(Find<LevelAction>(expected)->IsDone()) << expected;
    Drag({}, kBin);
    RunFor(1);
    EXPECT_TRUE(Find<LevelAction>(expected)->IsDone()) << expected;
    EXPECT_FALSE(Find(expected + "Area")->IsActiveSelf());
  }
}

TEST_F(Dragging, InReverseTheActionFinishesOutsideTheArea) {
  LoadItem(R"(reverseInteract="true" interactAction="free")",
           R"(<LevelAction name="free"/><CircleArea size="300" interactAction="free"/>)");
  // The circle has a radius of 150, so a release at 100 is still inside. The item stays where it
  // was dropped, which is why the next drag starts there.
  Drag({}, {100, 0});
  EXPECT_FALSE(Find<LevelAction>("free")->IsDone());
  Drag({100, 0}, kBin);
  Step();
  EXPECT_TRUE(Find<LevelAction>("free")->IsDone());
  EXPECT_EQ(item->GetSorting(), kOwnOrder);
}

TEST_F(Dragging, AnItemHiddenByItsDropReturnsWhenShownAgain) {
  LoadItem(R"(returnToStartPosition="true")");
  const int& stops = CountRaises(item->OnStopDrag);
  Carry({}, kBin);
  item->Hide();
  // The drag is ended by hand while the item is hidden, so the real release that follows must not
  // raise OnStopDrag a second time.
  item->OnEndDrag();
  item->ReturnToStart();
  Release();
  RunFor(1);
  item->Show();
  RunFor(1);
  EXPECT_EQ(stops, 1);
  EXPECT_THAT(PlaceOf(item), IsAt(0, 0));
}

TEST_F(Dragging, AnItemThatMissedItsReleaseWhileHiddenGoesBackAndCanBeTakenAgain) {
  LoadItem(R"(returnToStartPosition="true")");
  Carry({}, kBin);
  item->Hide();
  Release();
  item->Show();
  RunFor(1);
  EXPECT_THAT(PlaceOf(item), IsAt(0, 0));
  Carry({}, kBin);
  EXPECT_TRUE(item->IsDragging());
}

TEST_F(Dragging, AGrabOnTheWayBackDoesNotStrandTheItem) {
  Load(
      R"(<DraggableObject name="item" mouseOffset="0" returnToStartPosition="true" returnSpeed="300">
            <TouchableObject size="300" parentDragHandler="item"/>
          </DraggableObject>)");
  item = Find<DraggableObject>("item");
  const int& starts = CountRaises(item->OnStartDrag);
  Drag({}, kBin);
  // At 300 units a second the way home takes about 1.3 s, so this grab lands while the item is
  // still travelling. It must neither start a drag nor stop the return.
  Drag(kBin, {400, 300});
  RunFor(2);
  EXPECT_EQ(starts, 1);
  EXPECT_THAT(PlaceOf(item), IsAt(0, 0));
}

TEST_F(Dragging, InAListOnlyAGestureWellAlongItScrolls) {
  Load(R"(<ScrollView name="list" size="400" inertia="false">
            <Object name="content" size="400 2000">
              <DraggableObjectOnScrollRect name="item" size="200" scrollRect="list" scrollDirect="Vertical"
                                           returnToStartPosition="true" returnImmediately="true"/>
            </Object>
          </ScrollView>)");
  item = Find<DraggableObject>("item");
  // The first move decides and the choice is kept: 140 up for 100 across drags the item, even
  // though the finger then goes on to 300, while 160 up scrolls the list.
  for (const auto [rise, scrolls] : {std::pair(140.f, false), std::pair(160.f, true)}) {
    Carry({}, {100, rise});
    MoveTo({100, 300});
    EXPECT_EQ(item->IsDragging(), !scrolls);
    EXPECT_EQ(PlaceOf(Find("content")).y > 0, scrolls);
    Release();
    Step();
  }
}

}  // namespace
}  // namespace quandrel
