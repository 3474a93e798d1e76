// The logic of a busy frame: 2,000 objects, 500 waiting routines and 500 tweens.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/engine.h"
#include "engine/render/image.h"

namespace {

thread_local int64_t allocations = 0;

// The thread sanitizer brings its own allocator, which may not be replaced, so there is no count.
constexpr bool kCounting = !__has_feature(thread_sanitizer);

}  // namespace

#if !__has_feature(thread_sanitizer)
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace quandrel {
namespace {

constexpr int kGroups = 500;
constexpr int kPartsInAGroup = 3;

class Wanderer : public Component {
  void OnStart() override {
    MoveLocal(this, {300, 200}, 1.3f).SetLoops(kEndless, LoopType::Yoyo);
    StartRoutine(WaitToGetAway());
  }

  // As a level's watchers do, it asks each frame where something is.
  Routine WaitToGetAway() {
    co_await Until([this] { return Children().back()->Position().x > 100; });
  }
};

void BusyFrame(benchmark::State& state) {
  Engine engine;
  for (int group = 0; group < kGroups; ++group) {
    const Ref<Object> root = Engine::Canvas().AddChild("group");
    root->Add<Wanderer>();
    for (int part = 0; part < kPartsInAGroup; ++part) root->AddChild("part")->Add<Image>();
  }
  engine.Step(1 / 60.f);

  int64_t allocated = 0;
  for (auto _ : state) {
    const int64_t before = allocations;
    engine.Step(1 / 60.f);
    allocated += allocations - before;
  }
  if (kCounting) state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quandrel
