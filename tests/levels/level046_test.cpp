#include "components/draggable_object.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level046 : public LevelFixture<46> {
 protected:
  static Ref<Node> Find(std::string_view name) { return Engine::Canvas().Find(name); }
  static bool Draggable(std::string_view name) {
    return Find(name)->Get<DraggableObject>()->Interactable();
  }
  static std::string Temperature() { return Find("progressTxt")->Get<Label>()->Text(); }
  static float Warmth() { return Find("progressBarImg")->Get<Image>()->fillAmount; }
  static bool Won() { return GameplayManager::Instance()->State == GameState::END; }

  // Lays it on her without a gesture's rest, as a quick player would.
  void Wear(std::string_view item) {
    Find(item)->SetPosition(Find("grandmaArea")->Position());
    Find(item)->Get<DraggableObject>()->OnStopDrag.Raise();
  }
};

// Each of these lies under another and cannot be taken until that one is on her.
TEST_F(Level046, WhatLiesUnderAnotherIsFreedOnlyByWearingThatOne) {
  const struct {
    const char* over;
    const char* under;
    const char* step;
  } pairs[] = {{"curtain", "glass", "window_glass"},
               {"catJacket", "catBed", "cat_bed"},
               {"pinkClothes", "brownClothes", "brown_clothes"}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.under);
    EXPECT_FALSE(Draggable(pair.under));
    Play(fmt::format("drag {} grandmaArea", pair.over));
    EXPECT_TRUE(Draggable(pair.under));
    Play(fmt::format("drag {} grandmaArea\nexpect step {}", pair.under, pair.step));
  }
}

// The box comes free half a second after the cut, the chunk of wall a second after; with both
// cut the knife is gone.
TEST_F(Level046, TheKnifeFreesTheBoxAndThenTheWallAndIsPutAway) {
  Play(R"(drag knife paperBoxArea rest=0
          expect step cut_paper_box and hidden paperBox and shown paperBoxKnife
          wait 0.3
          expect hidden paperBox
          wait 0.4
          expect shown paperBox and hidden paperBoxArea and shown knife
          drag knife brokenWallArea rest=0
          expect step cut_broken_wall and hidden knife
          wait 0.8
          expect hidden brokenWall
          wait 0.4
          expect shown brokenWall and hidden brokenWallArea)");
  EXPECT_EQ(Warmth(), 0);
}

// A bop on grandpa's head counts for nothing, and he sobs a little after it, the hammer put away.
TEST_F(Level046, TheHammerMakesGrandpaCryAndCountsForNothing) {
  Play(R"(drag hammer grandpaArea rest=0
          expect step hammer_hit_grandpa and shown hammerAnim and hidden cryingGrandpa
          wait 0.4
          expect hidden cryingGrandpa
          wait 0.4
          expect shown cryingGrandpa and hidden grandpa and hidden hammerAnim)");
  EXPECT_EQ(Warmth(), 0);
  EXPECT_EQ(Temperature(), "-12°C");
}

// The label counts through each whole degree, and two things worn at once add both in full.
TEST_F(Level046, TheThermometerCountsUpByEachThingWorn) {
  EXPECT_EQ(Temperature(), "-12°C");
  Wear("vest");
  Play("wait 0.05");
  EXPECT_EQ(Temperature(), "-11°C");
  Play("wait 0.3");
  EXPECT_EQ(Temperature(), "-10°C");
  Wear("purpleCoat");
  Wear("orangeCoat");
  Play("wait 0.5");
  EXPECT_EQ(Temperature(), "-6°C");
  EXPECT_FLOAT_EQ(Warmth(), 3.f / 19);
}

// Her face warms with the thermometer: freezing for the first third, easing for the second, then
// a smile, and she stops shivering.
TEST_F(Level046, HerFaceWarmsAsThePileGrows) {
  const char* items[] = {"vest",   "purpleCoat", "orangeCoat", "newspaper", "tablecloth",
                         "plant",  "curtain",    "glass",      "catJacket", "catBed",
                         "pillow", "blanket",    "rug"};
  const auto face = [] {
    std::string shown;
    for (const char* name : {"grandmaColdFace", "grandmaEasingFace", "grandmaSmileFace"})
      if (Find(name)->IsActiveInHierarchy()) shown += name;
    return shown;
  };
  for (int worn = 0; worn < 13; ++worn) {
    SCOPED_TRACE(worn);
    EXPECT_EQ(face(), worn < 7 ? "grandmaColdFace" : "grandmaEasingFace");
    Wear(items[worn]);
  }
  EXPECT_EQ(face(), "grandmaSmileFace");
  const float tilt = Find("grandmaShiver")->Rotation();
  Play("wait 0.5");
  EXPECT_EQ(Find("grandmaShiver")->Rotation(), tilt);
  EXPECT_FALSE(Won());
}

// Each layer is larger and higher than the one before; the first keeps its size and sits at 0.
TEST_F(Level046, EachLayerOfThePileIsLargerAndHigher) {
  const Vec2 first = Find("vestJacket")->Size();
  const Vec2 second = Find("newspaperJacket")->Size();
  Play("drag vest grandmaArea\ndrag newspaper grandmaArea\nwait 0.4");
  EXPECT_EQ(Find("vestJacket")->Size(), first);
  EXPECT_FLOAT_EQ(Find("vestJacket")->AnchoredPosition().y, 0);
  EXPECT_EQ(Find("newspaperJacket")->Size(), (second + Vec2{4, 4}));
  EXPECT_FLOAT_EQ(Find("newspaperJacket")->AnchoredPosition().y, 14);
  EXPECT_FALSE(Find("vestOnHook")->IsActiveInHierarchy());
}

// The hint names the first thing that can be taken now, skipping what lies under another, and
// names nothing once all is worn. The last of the nineteen wins, and not one before.
TEST_F(Level046, HintsFollowTheListAndTheNineteenthThingWins) {
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv46_hint_curtain"});
  Play("drag curtain grandmaArea");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv46_hint_glass"});
  for (const char* item :
       {"glass", "vest", "purpleCoat", "orangeCoat", "newspaper", "tablecloth", "plant",
        "catJacket", "catBed", "pillow", "blanket", "rug", "sandal", "pinkClothes", "brownClothes"})
    Wear(item);
  Play(R"(drag knife paperBoxArea
          wait-until shown paperBox within=2
          drag paperBox grandmaArea
          drag knife brokenWallArea
          wait-until shown brokenWall within=2
          drag brokenWall grandmaArea
          double-tap wardrobeDoor
          wait 0.5)");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv46_hint_wardrobe"});
  EXPECT_FALSE(Won());
  Play("drag wardrobeClothes grandmaArea\nwait-until shown grandmaHappy within=3");
  Play("wait 3\nexpect not shown popupWin");
  Play("wait-until shown popupWin within=5");
  EXPECT_EQ(Temperature(), "26°C");
  GameplayManager::Instance()->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

TEST_F(Level046, ASkipWinsWithoutFillingTheBar) {
  Play("drag vest grandmaArea\nwait 0.4");
  GameplayManager::Instance()->Level()->ForceWin();
  Play("wait-until shown popupWin within=8");
  EXPECT_FLOAT_EQ(Warmth(), 1.f / 19);
}

TEST_F(Level046, LeavingTheLevelSilencesHerAndWhatIsStillToCome) {
  Play("drag hammer grandpaArea rest=0");
  ASSERT_TRUE(Playing("woman-shiver"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  Play("wait 1");
  EXPECT_FALSE(Playing("woman-shiver"));
  EXPECT_FALSE(Playing("man-cry"));
}

}  // namespace
}  // namespace quandrel::playtest
