/*
 * Times one 60 Hz step of the human rig's walk animation, set on track 0. Fetching the pieces
 * after each advance makes the finished pose part of the measurement.
 */
#include "engine/skeleton/skeleton.h"

#include <benchmark/benchmark.h>

#include "engine/skeleton/rig_library.h"

namespace quandrel {
namespace {

void PoseAWalkingHuman(benchmark::State& state) {
  Skeleton figure(FindRig("human"));
  const auto& animations = figure.Data().animations;
  figure.Track(0).Set({&animations[IndexOf(animations, "walk")], true});
  for (auto _ : state) {
    figure.Advance(1 / 60.f, [] { return true; });
    benchmark::DoNotOptimize(figure.Pieces().data());
  }
}
BENCHMARK(PoseAWalkingHuman)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quandrel
