#include "components/draggable_object.h"
#include "components/skeletal/mix_and_match_graphic.h"
#include "engine/content/template.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level068 : public LevelFixture<68> {
 protected:
  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }
  static bool Wears(std::string_view customer, std::string_view skin) {
    return Find(std::string(customer) + "Figure")
        ->Get<MixAndMatchGraphic>()
        ->IsSkinAddedToCustomSkin(skin);
  }
  static bool Interactable(std::string_view name) {
    return Find(name)->Get<DraggableObject>()->Interactable();
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Any thing suits any ordinary customer, once; the man with the ice cream takes none of them.
TEST_F(Level068, EachOrdinaryCustomerTakesOneThingAndTheIceCreamManNone) {
  Play(R"(drag tomato customer4Hair
          expect not step tomato_hair
          wait 1
          drag tomato customer2Hair
          expect step tomato_hair and hidden tomato and shown customer2Smoke)");
  EXPECT_FALSE(Wears("customer2", "do-tomato"));
  Play(R"(drag spider customer2Hair
          expect not step spider_hair
          wait 1
          expect shown spider and over spider spider
          drag spider customer1Hair
          expect step spider_hair)");
  EXPECT_FALSE(Interactable("tomato"));
  EXPECT_TRUE(Interactable("star"));
  // The style shows once the smoke has cleared, with a smile and a thumb up.
  Play("wait 1.2\nexpect hidden customer2Smoke");
  for (const char* skin : {"face-happy", "like", "do-tomato"})
    EXPECT_TRUE(Wears("customer2", skin)) << skin;
}

TEST_F(Level068, TheCatGivesUpItsFurAndTheSalonStylistStepsOutForTheSmoke) {
  Play(R"(drag cat customer3Hair
          expect step cat_hair and hidden cat and shown nudeCat
          wait 0.3
          expect shown customer3Stylist and hidden stylist)");
  EXPECT_TRUE(Playing("cat-meow"));
  Play("wait 1\nexpect hidden customer3Stylist and shown stylist");
  EXPECT_TRUE(Wears("customer3", "do-cat"));
}

// The plug: a shock for a second, no smoke, and then the hair stands on end.
TEST_F(Level068, ThePlugShocksItsCustomerWithoutSmoke) {
  Play(R"(drag electric customer1Hair
          expect step electric_hair and hidden electric
          wait 0.5
          expect animation customer1Figure tremble and hidden customer1Smoke)");
  EXPECT_FALSE(Wears("customer1", "do-electric"));
  Play("wait 0.7\nexpect animation customer1Figure sit");
  EXPECT_TRUE(Wears("customer1", "do-electric"));
}

// Held, the ice cream leaves his hand empty; let go anywhere but on his own hair, it comes back.
TEST_F(Level068, TheIceCreamGoesOnlyOnItsOwnCustomer) {
  Interpreter gesture(session);
  gesture.Play(ParseScript("wait 0.5\npress iceCream\nmove customer1Hair", "test.play"));
  EXPECT_TRUE(Wears("customer4", "empty-hand"));
  gesture.Play(ParseScript("release\nwait 1\nexpect not step ice_cream_hair", "test.play"));
  EXPECT_TRUE(Wears("customer4", "holding-ice-cream"));
  // Only while he has it does he lick it now and then.
  Play("expect animation customer4Figure sit-licking");
  EXPECT_FALSE(Wears("customer1", "do-ice-cream"));
  Play("drag iceCream customer4Hair\nexpect step ice_cream_hair and hidden iceCream\nwait 1.2");
  Play("expect animation customer4Figure sit");
  EXPECT_TRUE(Wears("customer4", "do-ice-cream"));
  EXPECT_FALSE(Wears("customer4", "holding-ice-cream"));
}

TEST_F(Level068, TheWindowAndTheDoorOpenOnceByDoubleTapOrSwipe) {
  Play(R"(swipe windowScr right 120
          wait 0.5
          expect step open_window and shown nest and hidden windowScr
          double-tap doorScr
          expect step open_door and shown shipper and shown fastFood
          wait 1
          expect step open_window 1 and step open_door 1)");
}

// The hint names the first listed thing still to hand, and none when nothing is left.
TEST_F(Level068, TheHintNamesTheFirstThingStillToHand) {
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv68_hint_ice_cream"});
  Play("drag iceCream customer4Hair\nexpect step ice_cream_hair");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv68_hint_star"});
  for (const Ref<DraggableObject>& item : Find("level")->GetAllInChildren<DraggableObject>())
    item->SetInteractable(false);
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// The count rises with the choice, so the last customer decides the level while the smoke still
// runs; the row is then let out of the smoke, photographed and held before the result comes up.
TEST_F(Level068, TheLastChoiceWinsAndTheFinishedRowIsHeldForAPhoto) {
  Play(R"(drag star customer1Hair
          drag electric customer2Hair
          drag tomato customer3Hair
          drag iceCream customer4Hair
          expect step ice_cream_hair
          wait 1.1
          expect shown photoFlash and animation stylist cheer)");
  Play("wait 1.9\nexpect not shown popupWin");
  for (const auto& [customer, style] : {std::pair{"customer1", "do-star"},
                                        {"customer2", "do-electric"},
                                        {"customer3", "do-tomato"},
                                        {"customer4", "do-ice-cream"}})
    EXPECT_TRUE(Wears(customer, style)) << customer;
  Play("wait-until shown popupWin within=2");
  EXPECT_EQ(game->State, GameState::END);
}

// Once the level is decided, a thing still held is no longer taken: it styles nobody and logs no
// step, and the skip still wins.
TEST_F(Level068, AThingLetGoAfterASkipStylesNobody) {
  Interpreter gesture(session);
  gesture.Play(ParseScript("wait 0.5\npress tomato\nmove customer3Hair", "test.play"));
  game->SkipLevel();
  gesture.Play(ParseScript("release\nwait 1.5\nexpect not step tomato_hair", "test.play"));
  EXPECT_FALSE(Wears("customer3", "do-tomato"));
  Play("wait-until shown popupWin within=4");
  EXPECT_EQ(game->State, GameState::END);
}

// A customer left mid-style keeps the old look: the shock's delayed recovery and the smoke end
// with the level, and so do their sounds.
struct StyleUnderWay {
  const char* thing;
  const char* sound;
  const char* style;
};

class Level068Leaving : public Level068, public testing::WithParamInterface<StyleUnderWay> {};

TEST_P(Level068Leaving, EndsTheStyleUnderWay) {
  const StyleUnderWay style = GetParam();
  Play(fmt::format("drag {} customer1Hair", style.thing));
  ASSERT_TRUE(Playing(style.sound));
  Find("level")->SetActive(false);
  EXPECT_FALSE(Playing(style.sound));
  Play("wait 2");
  EXPECT_FALSE(Wears("customer1", style.style));
}

INSTANTIATE_TEST_SUITE_P(ShockAndSmoke, Level068Leaving,
                         testing::Values(StyleUnderWay{"electric", "electrocute", "do-electric"},
                                         StyleUnderWay{"cat", "cat-meow", "do-cat"}));

// The count of customers is what wins, so a salon whose list leaves one out, lists one twice or
// holds one who can never be styled is refused as it loads.
std::string Salon(std::string_view customerArr, std::string_view second) {
  constexpr std::string_view things[] = {"cat",   "electric", "fastFood", "helmet", "mop", "nest",
                                         "queen", "spider",   "star",     "tomato", "tree"};
  std::string xml = fmt::format(
      R"(<Level068 windowTch="opener" doorTch="opener" windowScr="opener" doorScr="opener"
          windowClose="opener" doorClose="opener" shipper="opener" openSfx="door-open" hairStylist="opener"
          stylistFigure="figure" photoFlash="opener" photoSfx="camera" cutSfx="scissors" nudeCat="opener" catSfx="cat-meow" customerArr="{}" steppedFigures="">
        <Touchpad name="opener" size="150" with="TouchableObject ScrollableObject"/>
        <RectangleArea name="hairArea" size="100"/>
        <Object name="first" with="Level068Customer" smoke="opener" hairStylist="opener"
                animationManager="figure" electricSfx="zap" customerSfxArr="woman-wow"><Character name="figure"/></Object>
        {})",
      customerArr, second);
  for (std::string_view thing : things)
    xml += fmt::format(R"(<Touchpad name="{}" size="120" with="DraggableObject"/>)", thing);
  return xml + "<Touchpad name=\"iceCream\" size=\"120\" with=\"DraggableObject\"/></Level068>";
}

TEST(Level068Salon, IsRefusedUnlessItListsEveryCustomerOnceAndEachCanBeStyled) {
  constexpr std::string_view kIceCreamMan =
      R"(<Object name="second" with="Level068CustomerIceCream" hasIceCream="{}" smoke="opener"
                 hairStylist="opener" animationManager="figure2" electricSfx="zap" customerSfxArr="woman-wow"><Character name="figure2"/></Object>)";
  const std::string wantsIceCream = fmt::format(kIceCreamMan, "true");
  const std::string wantsAnything = fmt::format(kIceCreamMan, "false");
  const std::string plainButWantsIceCream =
      R"(<Object name="second" with="Level068Customer" hasIceCream="true" smoke="opener"
                 hairStylist="opener" animationManager="figure2" electricSfx="zap" customerSfxArr="woman-wow"><Character name="figure2"/></Object>)";
  const struct {
    std::string_view list;
    std::string second;
    std::string_view refusal;  // empty: it loads
  } salons[] = {
      {"first second", wantsIceCream, ""},
      {"first", wantsIceCream, "every customer in the salon is listed"},
      {"first first second", wantsIceCream, "each customer is listed once"},
      // He would take a thing and his ice cream too; or he wants an ice cream he does not hold.
      {"first second", wantsAnything, "the one who holds it"},
      {"first second", plainButWantsIceCream, "the one who holds it"},
      {"", "", "the salon needs customers"},
  };
  for (const auto& salon : salons) {
    ErrorTrap errors;
    Session session({});
    const std::string xml = Salon(salon.list, salon.second);
    std::string why;
    try {
      Template::Parse(xml).Instantiate(Engine::Canvas());
    } catch (const std::exception& error) {
      why = error.what();
    }
    for (const std::string& logged : errors.Take()) why += logged;
    if (salon.refusal.empty())
      EXPECT_EQ(why, "") << salon.list;
    else
      EXPECT_THAT(why, testing::HasSubstr(salon.refusal)) << salon.list;
  }
}

}  // namespace
}  // namespace quandrel::playtest
