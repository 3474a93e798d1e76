/*
 * Checks figures from the text of their rig to the pose and pictures that come out. Small rigs
 * written inline are parsed, set on tracks and moved on by hand, and then the places of their
 * bones are compared with values that can be worked out on paper. Other tests load the human rig
 * of the game, so they depend on the names of its skins, bones and animations. The tests with a
 * fixture put such a figure in a running engine, for callbacks, logged errors, followers and the
 * hit box.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/base/files.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/rig_reader.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The opening tag adds no line break, so line numbers in faults are those of `body` itself.
RigAsset Parse(const std::string& body) {
  Rig rig;
  ReadRig(ParseXml("<Rig>" + body + "</Rig>", "test.rig.xml"), rig);
  return std::make_shared<Rig>(std::move(rig));
}

// Drops the result, which tells whether the figure needs drawing again; the test of held poses
// calls Advance itself for that.
void Advance(Skeleton& figure, float seconds) {
  figure.Advance(seconds, [] { return true; });
}

Vec2 PlaceOf(Skeleton& figure, std::string_view bone) {
  return figure.BoneTransform(IndexOf(figure.Data().bones, bone)).origin;
}

TEST(RigFile, KeysMeanWhatTheGuideSays) {
  // Keys without times spread evenly and lead back to the first: over 2 seconds, "0, 10" is 0,
  // then 10 at 1, then 0 at 2. So 3.5 looped is 1.5, halfway back, and unlooped it rests at the
  // end, 0. With `every` it goes on past the end: 3.3 is five rounds of 0.6 and a half, the peak.
  // With times, the first and last keys hold outside their span.
  const struct {
    const char* line;
    bool loop;
    float time, x;
  } cases[] = {
      {R"(x="7")", true, 0.3f, 7},
      {R"(x="0, 10")", true, 1, 10},
      {R"(x="0, 10")", true, 3.5f, 5},
      {R"(x="0, 10")", false, 3, 0},
      {R"(x="0, 10" lag="0.5")", true, 1.5f, 10},
      {R"(x="0, 10" every="0.6")", false, 3.3f, 10},
      {R"(x="0.5: 2, 1: 10")", true, 0.1f, 2},
      {R"(x="0: 0, 1: 10")", false, 9, 10},
      {R"(x="0: 0, 1: 10 InQuad")", true, 2.5f, 2.5f},
      {R"(x="0: 0, 0.1: 10, 2: 10")", true, 1, 10},  // no overshoot
      {R"(move="0: 0 0, 1: 8 3 Linear")", true, 0.25f, 2},
  };
  for (const auto& [line, loop, time, x] : cases) {
    Skeleton figure(Parse(fmt::format(
        R"(<Bone name="a" at="100 0"/><Animation name="n" length="2"><a {}/></Animation>)", line)));
    figure.Track(0).Set({&figure.Data().animations[0], loop});
    Advance(figure, time);
    // Keys are added to the bone's resting place, here 100, and don't replace it.
    EXPECT_NEAR(PlaceOf(figure, "a").x, 100 + x, 0.01f) << line << " at " << time;
  }
}

TEST(RigFile, FaultsAreReportedWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Bone name="a"/>)", "already a bone"},
      {R"(<Bone name="b" at="left"/>)", "two numbers"},
      {R"(<Bone name="b" reach="root"/>)", "needs two above"},
      {R"(<Slot name="b"/>)", "no bone 'b'"},
      {R"(<Skin name="s" with="s"/>)", "no skin 's'"},
      {R"(<Skin name="s" hat="cap"/>)", "no slot 'hat'"},
      {R"(<Skin name="s" dye="top=#12"/>)", "not a dye"},
      {R"(<Animation name="n" length="0"/>)", "length"},
      {R"(<Animation name="n"><a spin="1"/></Animation>)", "can't be keyed"},
      {R"(<Animation name="n"><a x=""/></Animation>)", "x"},
      {R"(<Animation name="n"><a x="0.5: 1, 0.5: 2"/></Animation>)", "out of order"},
      {R"(<Animation name="n"><a x="0: 1, 2"/></Animation>)", "all a time, or none"},
      {R"(<Animation name="n"><a x="3: 1"/></Animation>)", "after the end"},
      {R"(<Animation name="n"><a reach="1 2"/></Animation>)", "not declared to reach"},
      {R"(<Animation name="n"><Event name="e" at="2"/></Animation>)", "not a time within"},
      {R"(<Mesh/>)", "does not belong"},
  };
  for (const auto& [line, problem] : cases) {
    EXPECT_THAT([line] { Parse(std::string("<Bone name=\"a\"/>\n") + line); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(HasSubstr("test.rig.xml:2"), HasSubstr(problem))));
  }
}

TEST(Skeleton, APlantedFootStaysPutAndLevelWhileTheKneeBends) {
  Skeleton figure(Parse(R"(
    <Bone name="hips" at="0 200"><Bone name="leg"><Bone name="shin" at="0 -100">
      <Bone name="foot" at="0 -100" reach="root" planted="true"/>
    </Bone></Bone></Bone>
    <Animation name="squat"><hips y="-80" turn="30"/></Animation>
    <Animation name="stretch"><foot reach="900 200"/></Animation>)"));
  figure.Track(0).Set({&figure.Data().animations[0]});
  EXPECT_LT(Distance(PlaceOf(figure, "foot"), {0, 0}), 0.01f);
  // The hips sink to 120 above the foot, and both halves of the leg are 100 long. Halfway is 60
  // up, and the knee stands out by the root of 100² - 60², which is 80.
  EXPECT_LT(Distance(PlaceOf(figure, "shin"), {80, 60}), 0.01f);
  // Index 4 is the foot, since the root counts as 0 before the four bones declared. Its angle
  // stays 0 although the hips turn by 30.
  EXPECT_NEAR(figure.BoneTransform(4).xAxis.Angle(), 0, 0.01f);

  figure.Track(0).Set({&figure.Data().animations[1]});
  // The target is 900 away but the leg only 200 long, so it stretches straight towards it and
  // stops at its full length.
  EXPECT_LT(Distance(PlaceOf(figure, "foot"), {200, 200}), 0.1f);
}

TEST(Skeleton, WornPosesLieBetweenTheTracksAndChangesFade) {
  Skeleton figure(Parse(R"(
    <Bone name="a"/>
    <Animation name="base"><a move="10 10"/></Animation>
    <Animation name="over"><a x="50"/></Animation>
    <Pose name="held"><a x="30"/></Pose>)"));
  figure.Track(0).Set({&figure.Data().animations[0], true});
  figure.Wear(std::vector{0});
  Advance(figure, 1);
  // The worn pose overrides x from track 0 but leaves y alone, as it has no key for it.
  EXPECT_EQ(PlaceOf(figure, "a"), Vec2(30, 10));

  figure.Track(1).Set({&figure.Data().animations[1], true});
  Advance(figure, figure.Data().crossFade / 2);
  // Halfway through the fade, x lies midway between the worn 30 and the 50 of track 1, which goes
  // over the pose.
  EXPECT_NEAR(PlaceOf(figure, "a").x, 40, 0.01f);
  Advance(figure, 1);
  EXPECT_EQ(PlaceOf(figure, "a"), Vec2(50, 10));
}

// A figure that holds one pose is not drawn again in every frame, as one that moves must be.
TEST(Skeleton, AnAnimationThatHoldsOnePoseChangesNothingOnceItHasBegun) {
  const struct {
    const char* keys;
    bool moves;
    float heldX;
  } cases[] = {
      {R"(x="7")", false, 7},
      {R"(x="0: 5, 1: 5" turn="3")", false, 5},
      {R"(x="0, 10")", true, 0},
      {R"(x="5" turn="0: 3, 0.5: 3, 1: 4")", true, 0},
  };
  for (const auto& [keys, moves, heldX] : cases) {
    Skeleton figure(Parse(fmt::format(
        R"(<Bone name="a"/><Animation name="n" length="2"><a {}/></Animation>)", keys)));
    figure.Track(0).Set({&figure.Data().animations[0], true});
    EXPECT_TRUE(figure.Advance(0.1f, [] { return true; })) << keys;
    // What counts is whether the animation moves at all, not whether this step did: in the last
    // case the turn is still flat at 0.2 seconds, yet the answer must be true. The step of 2 below
    // is a whole loop that ends in the same pose, with the same answers.
    EXPECT_EQ(figure.Advance(0.1f, [] { return true; }), moves) << keys;
    EXPECT_EQ(figure.Advance(2, [] { return true; }), moves) << keys;
    if (!moves) EXPECT_NEAR(PlaceOf(figure, "a").x, heldX, 0.01f) << keys;
  }
}

TEST(AnimationTrack, ALongStepReportsEveryEventAndLoopInOrderAndHandsOverOnTime) {
  const Rig::Animation walk{.length = 1, .events = {{"left", 0}, {"right", 0.5f}}},
      wave{.length = 1};
  std::string heard;
  AnimationTrack track;
  const auto advance = [&](float seconds) { track.Advance(seconds, [] { return true; }); };
  track.Set({&walk, true, [&] { heard += "| "; },
             [&](std::string_view event) { heard.append(event) += " "; }});
  // Passes a whole loop and starts the next: left, right, the loop's end, and left again at 1.
  advance(1.2f);
  track.Queue({&wave, false, [&] { heard += "waved "; }});
  track.Queue({.animation = &walk, .delay = 0.5f});
  // Now at 3.4. The walk ends its loop at 2 and hands over there, so no third "left" is heard. The
  // wave ends at 3 but stays current, because the next walk waits 0.5 more.
  advance(2.2f);
  EXPECT_EQ(heard, "left right | left right | waved ");
  EXPECT_EQ(track.Current()->animation, &wave);
  advance(0.3f);
  EXPECT_EQ(track.Current()->animation, &walk);
  // At 3.7, the walk that began at 3.5 is 0.2 in, so time left over from a step isn't lost at a
  // change.
  EXPECT_NEAR(track.Elapsed(), 0.2f, 1e-4f);
}

TEST(Skeleton, LaterSkinsWinAndDyesFollowOneAnother) {
  Skeleton figure(FindRig("human"));
  const auto skin = [&](std::string_view name) { return IndexOf(figure.Data().skins, name); };
  // Worn in the order given: the dress comes last, so the suit's trousers go and the cuff doesn't
  // turn out in the green given for the top. The hands take the blue given for the skin.
  figure.Wear(std::vector{skin("outfit-suit"), skin("hair-bob")},
              *Dyes::Parse("skin=#00f top=#0f0"), std::vector{skin("outfit-red-dress")});

  std::vector<std::string_view> pictures;
  for (const Skeleton::Piece& piece : figure.Pieces()) pictures.push_back(piece.sprite.ShortName());
  EXPECT_THAT(pictures, testing::IsSupersetOf({"dress-top", "back-bob"}));
  EXPECT_THAT(pictures, testing::Not(testing::Contains("shin-trousers")));
  EXPECT_EQ(figure.WornDyes().Find("hands"), ParseColor("#00f"));
  EXPECT_EQ(figure.WornDyes().Find("cuff"), ParseColor("#e8384f"));
}

TEST(RigFile, EveryRigOfTheGameLoads) {
  constexpr std::string_view kSuffix = ".rig.xml";
  const std::vector<std::string> paths = ListContent("", kSuffix);
  // Without this, finding no rigs would let the loop below pass without checking anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths)
    EXPECT_TRUE(FindRig(path.substr(0, path.size() - kSuffix.size()))) << path;
}

class SkeletonGraphicTest : public EngineTest {
 protected:
  // Half size and mirrored by the negative x scale, so what is ahead of her in her own units lies
  // to the left on the screen.
  Ref<SkeletonGraphic> girl = Load(R"(
    <SkeletonGraphic rig="human" animation="idle" at="100 -300" scale="-0.5 0.5">
      <Object name="torch" with="BoneFollower" bone="gripR"/>
    </SkeletonGraphic>)")
                                  ->Get<SkeletonGraphic>();
};

TEST_F(SkeletonGraphicTest, CallbacksMayReplaceHideOrResetAndEndWithTheirOwner) {
  const Action reactions[] = {[&] { girl->Play("idle"); }, [&] { girl->Hide(); },
                              [&] { girl->Reset(girl->GetRig()); }};
  for (const Action& react : reactions) {
    int calls = 0;
    // An earlier reaction may have hidden her, and the next one needs her shown.
    girl->Show();
    girl->Play("nod", {.onComplete = [&] {
                 ++calls;
                 react();
               }});
    // One step as long as three nods leaves room for more than one completion. A count of 1 shows
    // that what the callback did took effect within that step.
    engine.Step(girl->Duration("nod") * 3);
    EXPECT_EQ(calls, 1);
  }

  const Ref<Object> owner = Load("<Object/>");
  girl->Play("nod", {.onComplete = [] { ADD_FAILURE(); }, .owner = owner.Pointer()});
  // Destroyed before the nod is over, so the callback that belongs to it must stay silent.
  owner->DestroyObject();
  RunFor(1);
}

TEST_F(SkeletonGraphicTest, UnknownNamesFailContentButAreOnlyLoggedInCode) {
  for (const char* attributes :
       {R"(rig="dodo")", R"(rig="human" skins="dodo")", R"(rig="human" animation="dodo")",
        R"(rig="human" dye="dodo=#f00")"}) {
    EXPECT_THAT([&] { Load(fmt::format("<SkeletonGraphic {}/>", attributes)); },
                testing::ThrowsMessage<ContentError>(HasSubstr("'dodo'")));
  }
  girl->Play("dodo");
  // Only the unknown name is dropped; the cap beside it is still put on, as the last check shows.
  girl->Wear({"dodo", "hat-cap"});
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no animation"), HasSubstr("no skin")));
  EXPECT_EQ(girl->CurrentAnimation(), "idle");
  EXPECT_THAT(girl->Worn(), ElementsAre("hat-cap"));
}

TEST(Skeleton, TallHairGivesWayOnlyWhileAHatIsWorn) {
  Skeleton figure(FindRig("human"));
  const auto showsSpikes = [&](std::initializer_list<std::string_view> names) {
    std::vector<int> skins;
    for (const std::string_view name : names) skins.push_back(IndexOf(figure.Data().skins, name));
    figure.Wear(skins);
    return std::ranges::any_of(figure.Pieces(), [](const Skeleton::Piece& piece) {
      return piece.sprite.ShortName() == "fringe-spiky";
    });
  };
  EXPECT_FALSE(showsSpikes({"hair-spiky", "hat-cap"}));
  // No hat is named here, and the hair comes after the outfit, yet the spikes stay hidden; they
  // return only once "hat-none" is worn too. So the hat counts wherever it comes from.
  EXPECT_FALSE(showsSpikes({"outfit-police", "hair-spiky"}));
  EXPECT_TRUE(showsSpikes({"outfit-police", "hair-spiky", "hat-none"}));
}

TEST_F(SkeletonGraphicTest, AFollowerAndTheHitBoxGoWithThePose) {
  const Vec2 farAhead{240, 540};
  EXPECT_TRUE(girl->Covers({0, 700}));
  // Checked before she points as well, to show that it is the pose that widens the hit box.
  EXPECT_FALSE(girl->Covers(farAhead));
  girl->Play("point", {.loop = false});
  RunFor(1);
  EXPECT_TRUE(girl->Covers(farAhead));
  EXPECT_LT(Distance(Find("torch")->Position(), girl->BonePosition("gripR")), 1e-4f);
  // The point ahead has a positive x in her own units, but she is mirrored, so the hand with the
  // torch ends up to her left.
  EXPECT_LT(Find("torch")->Position().x, girl->Position().x - 0.5f);
}

}  // namespace
}  // namespace quandrel
