/*
 * Drops, swings and queries colliders in small scenes written as markup, and checks positions,
 * speeds and the events reported. The Yard tests share one scene, whose listeners note triggers
 * and contacts in a story, and run it for a while before checking. The Queries tests load their
 * own shapes and ask at once, without stepping. World positions and velocities are in metres,
 * while markup and local positions use 192 units to the metre.
 */
#include "engine/physics/physics.h"

#include "engine/base/content_error.h"
#include "engine/physics/body.h"
#include "engine/physics/silhouette.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using testing::ElementsAre;

// In metres the ball's centre starts at 2, the sensor lies at 1, and the floor's top edge is at 0.
constexpr std::string_view kYard = R"(<Object name="yard">
  <CircleCollider name="ball" at="0 384" size="96" with="Body" mass="2"/>
  <BoxCollider name="sensor" at="0 192" size="200 20" isTrigger="true"/>
  <BoxCollider name="floor" at="0 -50" size="1000 100"/>
  <Object name="stand">
    <CapsuleCollider name="lever" at="1000 500" size="400 40" with="Body">
      <HingeJoint name="hinge" at="-180 0"/>
    </CapsuleCollider>
  </Object>
</Object>)";

TEST(PhysicsSteps, GiveTheSameResultAtAnyFrameRate) {
  const auto outcome = [](int framesPerSecond) {
    Engine engine;
    const Ref<Object> yard = Template::Parse(kYard).Instantiate(Engine::Canvas());
    yard->Find("ball")->Get<Body>()->velocity = {0.5f, 0};
    for (int i = 0; i < 3 * framesPerSecond; ++i) engine.Step(1.f / framesPerSecond);
    return std::array{yard->Find("ball")->Position().x, yard->Find("lever")->Rotation()};
  };
  // Makes sure that the ball moved, or the comparisons below would also hold for a world at rest.
  EXPECT_GT(outcome(60)[0], 1);
  // Exact equality needs 3 seconds to contain the same physics steps at each rate.
  EXPECT_EQ(outcome(30), outcome(60));
  EXPECT_EQ(outcome(120), outcome(60));
}

class Yard : public EngineTest {
 protected:
  Yard() {
    const auto tell = [this](std::string what) {
      return [this, what](Ref<Collider> other) {
        // The other collider is null once it has been destroyed during the contact, which is told
        // as "nothing".
        story.push_back(what + (other ? other->Name() : "nothing"));
      };
    };
    Find<Collider>("sensor")->onTriggerEnter.Add(&*yard, tell("enter "));
    Find<Collider>("sensor")->onTriggerExit.Add(&*yard, tell("exit "));
    floor->onCollisionExit.Add(&*yard, tell("part "));
    floor->onCollisionEnter.Add(&*yard, [this, tell](const Collision& collision) {
      tell("hit ")(collision.other);
      impulse = collision.normalImpulses.at(0);
    });
  }

  // Must come before ball and floor: members are initialised in order, and those two are looked up
  // in the loaded yard. All of this precedes the constructor body.
  Ref<Object> yard = Load(kYard);
  Ref<Body> ball = Find<Body>("ball");
  Ref<Collider> floor = Find<Collider>("floor");
  std::vector<std::string> story;
  float impulse = 0;
};

TEST_F(Yard, AFallingBodyReportsEachTriggerAndContactOnce) {
  RunFor(2);
  EXPECT_NEAR(ball->LocalPosition().y, 48, 3);
  // Mass 2 times the landing speed. The centre falls from 2 m to 0.25 m, its radius, so 1.75 m
  // gives about 5.86 m/s and an impulse near 11.7.
  EXPECT_NEAR(impulse, 2 * std::sqrt(2 * 9.81 * 1.75), 0.5);
  ball->DestroyObject();
  Step(2);
  EXPECT_THAT(story, ElementsAre("enter ball", "exit ball", "hit ball", "part nothing"));
}

TEST_F(Yard, IgnoringAPairOrItsLayerLetsARestingBodyThrough) {
  const auto fallsThrough = [&] {
    RunFor(1);
    const bool fell = ball->Position().y < 0;
    // Back to just above its resting height of 0.25 m, so the next call starts with the floor
    // beneath it.
    ball->SetPosition({0, 0.3f});
    ball->velocity = {};
    return fell;
  };
  EXPECT_FALSE(fallsThrough());
  floor->IgnoreCollision(ball->Get<Collider>());
  EXPECT_TRUE(fallsThrough());
  // Undone from the ball's side though set from the floor's: the pair is shared.
  ball->Get<Collider>()->IgnoreCollision(floor, false);
  EXPECT_FALSE(fallsThrough());
  floor->collidesWith = LayerMask::Of({3});
  EXPECT_TRUE(fallsThrough());
}

TEST_F(Yard, AKinematicBodyKeepsItsCourseAndTripsTriggers) {
  ball->bodyType = BodyType::Kinematic;
  ball->velocity = {0, -3};
  RunFor(1);
  EXPECT_NEAR(ball->Position().y, -1, 1e-3);
  EXPECT_THAT(story, ElementsAre("enter ball", "exit ball"));
}

TEST_F(Yard, PausedAndSuspendedBodiesWaitAndGoOnAtTheirSpeed) {
  RunFor(0.2f);
  const Vec2 position = ball->Position(), velocity = ball->velocity;
  const float swing = Find("lever")->Rotation();
  Engine::SetSuspended(true);
  RunFor(1);
  Engine::SetSuspended(false);
  EXPECT_EQ(Find("lever")->Rotation(), swing);

  ball->SetPaused(true);
  RunFor(0.2f);
  EXPECT_NE(Find("lever")->Rotation(), swing);
  EXPECT_EQ(ball->Position(), position);
  ball->SetPaused(false);
  Step();
  EXPECT_NEAR(ball->velocity.y, velocity.y - 9.81 * kFrame, 1e-3);
}

TEST_F(Yard, AHingeHoldsItsSpotOnAParentThatMovesAndScalesUntilDisabled) {
  const Ref<Object> stand = Find("stand");
  const auto slip = [&] {
    // The hinge lies at 1000 - 180, 500 in the stand's own units, wherever the stand goes.
    return Distance(stand->WorldToLocal(Find("hinge")->Position()), {820, 500});
  };
  RunFor(0.5f);
  EXPECT_LT(Find("lever")->Rotation(), -45);
  // Scale 0 has no inverse, so the joint must find its spot again once the scale is usable.
  for (const float scale : {0.f, 0.001f, 0.5f}) {
    stand->SetScale(scale);
    stand->SetLocalPosition({400, scale * 900});
    RunFor(0.1f);
  }
  EXPECT_LT(slip(), 3);
  Find<HingeJoint>("hinge")->SetEnabled(false);
  RunFor(0.5f);
  EXPECT_GT(slip(), 100);
}

TEST_F(Yard, AHingeJoinsTwoBodiesAndOutlivesEither) {
  Find<HingeJoint>("hinge")->connectedBody = ball;
  const float reach = Distance(ball->Position(), Find("hinge")->Position());
  RunFor(1);
  EXPECT_LT(Find("hinge")->Position().y, 2);
  EXPECT_NEAR(Distance(ball->Position(), Find("hinge")->Position()), reach, 0.05);
  ball->DestroyComponent();
  Step(2);
  Find("lever")->Hide();
  Step(2);
  // Ball, sensor and floor: only the ball's Body was destroyed, not its collider, and the hidden
  // lever no longer counts.
  EXPECT_EQ(Physics::OverlapCircle({}, 100).size(), 3u);
}

using Queries = EngineTest;

TEST_F(Queries, FindTheNearestColliderOfTheLayersWhereItIsNow) {
  Load(R"(<Object>
    <BoxCollider name="far" at="768 0" size="192" physicsLayer="1"/>
    <CircleCollider name="near" at="384 0" size="192" physicsLayer="2"/>
  </Object>)");
  EXPECT_NEAR(Physics::RayCast({}, {9, 0}, 10)->distance, 1.5, 1e-4);
  EXPECT_NEAR(Physics::RayCast({}, {1, 0}, 10, LayerMask::Of({1}))->point.x, 3.5, 1e-4);
  EXPECT_FALSE(Physics::RayCast({}, {1, 0}, 1.4f));
  EXPECT_FALSE(Physics::RayCast({}, {}, 0));
  EXPECT_EQ(Physics::RayCast({4, 0}, {1, 0}, 10)->distance, 0);
  // The centre lies half a metre from both edges, at 2.5 and 3.5, so 0.6 touches both and 0.4
  // neither.
  EXPECT_THAT(Physics::OverlapCircle({3, 0}, 0.6f),
              ElementsAre(Find<Collider>("far"), Find<Collider>("near")));
  EXPECT_TRUE(Physics::OverlapCircle({3, 0}, 0.4f).empty());

  Find("near")->Hide();
  Find("far")->SetPosition({8, 0});
  Find("far")->SetScale(2);
  // No step since the move: the box, now 2 m wide and centred at 8, begins at 7.
  EXPECT_NEAR(Physics::RayCast({}, {1, 0}, 10)->distance, 7, 1e-4);
}

TEST_F(Queries, APolygonMayBeConcaveDegenerateOrTracedFromAPicture) {
  const auto cup = Load(R"(<PolygonCollider scale="192"
                              points="-2 2, -1 2, -1 0, 1 0, 1 2, 2 2, 2 -1, 0 -1, -2 -1"/>)")
                       ->Get<PolygonCollider>();
  const auto depthAt = [](float x) {
    const auto hit = Physics::RayCast({x, 5}, {0, -1}, 10);
    return hit ? hit->distance : -1;
  };
  EXPECT_NEAR(depthAt(0), 5, 1e-3);
  EXPECT_NEAR(depthAt(1.5f), 3, 1e-3);

  // A flat path, a single repeated point and an empty path make no shape at all, so the ray
  // misses.
  cup->SetPaths({{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 0}, {0, 0}}, {}});
  EXPECT_EQ(depthAt(1), -1);

  cup->SetPaths({Silhouette(Sprite::Find("swatches/disc"), Rect::Around({}, {4, 4}))});
  EXPECT_NEAR(depthAt(0), 3, 0.1);
  // A disc of radius 2 is sqrt(4 - 2.56) = 1.2 high at 1.6, so the ray from 5 travels 3.8.
  EXPECT_NEAR(depthAt(1.6f), 3.8, 0.15);
}

TEST_F(Queries, BadPhysicsContentIsAnError) {
  for (const char* xml :
       {R"(<BoxCollider physicsLayer="32"/>)", R"(<BoxCollider collidesWith="-1"/>)",
        R"(<PolygonCollider points="0 0, 1 1"/>)", R"(<Body mass="0"/>)", "<HingeJoint/>"})
    EXPECT_THROW(Load(xml), ContentError) << xml;
}

}  // namespace
}  // namespace quandrel
