/*
 * Times fetching the pixels of a dyed sprite, at full or half resolution. The sprite is found and
 * dyed once, outside the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/sprite.h"

namespace quandrel {
namespace {

void LoadPicture(benchmark::State& state, const char* name, Resolution resolution) {
  const Sprite sprite = Sprite::Find(name).Dyed(*Dyes::Parse("fabric=#35a wood=#864"));
  // Without this test a missing picture would give a meaningless time instead of a reported error.
  if (!sprite) return state.SkipWithError("the content is not baked");
  for (auto _ : state) benchmark::DoNotOptimize(sprite.Pixels(resolution));
}

BENCHMARK_CAPTURE(LoadPicture, backdrop, "sample_rooms/living-room", Resolution::Full);
BENCHMARK_CAPTURE(LoadPicture, half_backdrop, "sample_rooms/living-room", Resolution::Half);
BENCHMARK_CAPTURE(LoadPicture, dyed_sofa, "furniture/sofa", Resolution::Full);

}  // namespace
}  // namespace quandrel
