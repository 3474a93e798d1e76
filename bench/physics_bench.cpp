/*
 * Times the physics under two loads: stepping a heap of bodies, and casting rays among obstacles
 * that move. Both build their scene from an inline template on the engine's canvas before timing
 * begins.
 */
#include <benchmark/benchmark.h>

#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace quandrel {
namespace {

void FrameOfThirtyBodiesInAHeap(benchmark::State& state) {
  Engine engine;
  // The polygon is a V-shaped trough. The capsules start in three columns, at x -140, 0 and 140,
  // each 40 higher than the one before, and slide together.
  Template::Parse(R"(<Object>
    <PolygonCollider points="-600 900, 0 -700, 600 900, 700 -800, -700 -800"/>
    <Repeat count="30">
      <CapsuleCollider at="{i % 3 * 140 - 140} {i * 40}" size="130 60" with="Body"/>
    </Repeat>
  </Object>)")
      .Instantiate(Engine::Canvas());
  // Five seconds of game time let the capsules fall and pile up before timing.
  for (int frame = 0; frame < 300; ++frame) engine.Step(1 / 60.f);
  for (auto _ : state) engine.Step(1 / 60.f);
}
BENCHMARK(FrameOfThirtyBodiesInAHeap)->Unit(benchmark::kMicrosecond);

void HundredRaysAmongTwentyMovingObstacles(benchmark::State& state) {
  Engine engine;
  const Ref<Object> track = Template::Parse(R"(<Object>
    <Repeat count="20">
      <PolygonCollider at="{i * 200 - 2000} 0" points="-60 0, -20 40, -70 90, 0 160, 70 90, 20 40, 60 0"/>
    </Repeat>
  </Object>)")
                                .Instantiate(Engine::Canvas());
  for (auto _ : state) {
    // The small shift makes the obstacles move before each batch of rays, and fmod wraps it at 2
    // so that they never drift away.
    track->SetPosition({std::fmod(track->Position().x + 0.01f, 2.f), 0});
    for (int ray = 0; ray < 100; ++ray)
      benchmark::DoNotOptimize(Physics::RayCast({0, 3}, Vec2{0, -1}.Rotated(ray - 50), 5));
  }
}
BENCHMARK(HundredRaysAmongTwentyMovingObstacles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quandrel
