/*
 * Times whole frames, logic and drawing together, on an offscreen window. A stage owns the window,
 * engine and renderer, and both benchmarks load a scene template onto the engine's canvas and step
 * through it. One measures a scene that has already run for a while, the other a frame drawn by a
 * renderer that has just been made.
 */
#include <benchmark/benchmark.h>

#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/gpu/renderer.h"
#include "engine/screen.h"
#include "engine/window/window.h"

namespace quandrel {
namespace {

struct Stage {
  explicit Stage(Vec2 size) { Screen::SetSize(size); }

  static Ref<Object> Load(const char* path) {
    return Template::Load(path).Instantiate(Engine::Canvas());
  }
  void Frame() {
    engine.Step(1 / 60.f, [this] { renderer->DrawFrame(); });
    renderer->Finish();
  }

  // The order matters: the renderer is built on the window, so the window must be made first and
  // destroyed last.
  Window window{{.offscreen = true}};
  Engine engine;
  std::optional<Renderer> renderer{window};
};

constexpr const char* kBusyRoom = "workshop/busy_room.xml";

void DrawFrame(benchmark::State& state, const char* scene, Vec2 size) {
  Stage stage(size);
  Stage::Load(scene);
  // Sixty untimed frames, one second of game time, keep start-up work out of the figures.
  for (int i = 0; i < 60; ++i) stage.Frame();
  for (auto _ : state) stage.Frame();
  state.counters["draw_calls"] = stage.renderer->GetStatistics().drawCalls;
}

// With nothing on the GPU yet, not even a shader.
void DrawFirstFrame(benchmark::State& state) {
  Stage stage({540, 960});
  for (auto _ : state) {
    // emplace destroys the previous renderer before making the next, so nothing it held is carried
    // over.
    stage.renderer.emplace(stage.window);
    const Ref<Object> scene = Stage::Load(kBusyRoom);
    stage.Frame();
    scene->DestroyObject();
    // This step draws nothing and passes no time; it lets the engine act on the destruction before
    // the next scene is loaded.
    stage.engine.Step(0);
  }
}

BENCHMARK_CAPTURE(DrawFrame, busy_540, kBusyRoom, Vec2(540, 960))->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, busy_1080, kBusyRoom, Vec2(1080, 1920))->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, every_feature, "workshop/drawing.xml", Vec2(540, 960))->UseRealTime();
BENCHMARK(DrawFirstFrame)->UseRealTime();

}  // namespace
}  // namespace quandrel
