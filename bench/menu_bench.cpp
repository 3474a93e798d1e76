// The level-select menu with a generated catalogue of a hundred levels.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game.h"
#include "core/game_data_manager.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/gpu/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/screen.h"
#include "engine/ui/scroll_view.h"
#include "support/content_copy.h"

namespace quandrel {
namespace {

namespace fs = std::filesystem;

constexpr int kLevelCount = 100;

// A copy of the baked content in which each level has a thumbnail of its own to be loaded.
class LargeMenu {
 public:
  explicit LargeMenu(Vec2 size) {
    // The empty first scene keeps the game from loading one, since the managers and the generated
    // catalogue must be in place before the menu opens.
    _game.emplace(GameOptions{.platform = {.dataDir = _data.Path()},
                              .output = Output::Offscreen,
                              .size = size,
                              .firstScene = ""});
    Template::Parse("<Managers/>").Instantiate(Engine::Canvas());
    GameDataManager::Instance()->SetCatalogue(Generate());
    GameDataManager::Instance()->LoadUserData();
    Open();
  }

  // The frame after the load belongs to opening, so OpenMenu times both together.
  void Open() {
    Scenes::Load("QuirloMenu");
    Frame();
  }
  void Frame(bool draw = true) {
    _game->Step(1 / 60.f, draw);
    _game->GetRenderer().Finish();
  }
  int DrawCalls() { return _game->GetRenderer().GetStatistics().drawCalls; }

 private:
  static LevelCatalogue Generate() {
    const std::vector<std::string> pictures = ListContent("thumbnails", ".atlas");
    LevelCatalogue catalogue;
    for (int id = 1; id <= kLevelCount; ++id) {
      const std::string name = fmt::format("thumbnails/copy{}", id);
      // The copy must exist before Sprite::Find looks up its name below. Pictures are reused in
      // turn: with 3 of them, ids 1, 2, 3 and 4 take indices 1, 2, 0 and 1.
      fs::copy(ContentFile(pictures.at(id % pictures.size())), ContentFile(name + ".atlas"));
      catalogue.levels.push_back({.ID = id,
                                  .SpecialLevel = id > 1 && id % 10 == 1,
                                  .ObjectiveLocalizeKey = "workshop_objective",
                                  .LevelPref = "workshop/levels/901/scene.xml",
                                  .ThumbnailSprite = Sprite::Find(name)});
      catalogue.order.Data.push_back(id);
    }
    return catalogue;
  }

  // The content copy and data folder are declared before the game, so they are ready when it
  // starts and outlive it when it is destroyed.
  ContentCopy _content;
  TemporaryFolder _data;
  std::optional<Game> _game;
};

enum class Scrolling { ByWheel, ByDrag };

// Each iteration is a frame. The list is flung from end to end and back.
void ScrollMenu(benchmark::State& state, Scrolling how, Vec2 size, bool draw) {
  constexpr int kFramesToAStroke = 15;
  LargeMenu menu(size);
  for (int i = 0; i < 60; ++i) menu.Frame();
  const Ref<ScrollView> list = Engine::Canvas().Find("scrollRect")->Get<ScrollView>();
  std::vector<double> times;
  float direction = 1, travelled = 0;
  for (auto _ : state) {
    // One time is stored per iteration, so the size of the list doubles as the frame number within
    // the stroke.
    const int phase = static_cast<int>(times.size() % kFramesToAStroke);
    const float position = list->NormalizedPosition().y;
    // The direction may change only as a stroke begins and only at an end of the list, so a drag
    // is never reversed halfway and the list crosses its full length.
    if (phase == 0 && (position <= 0.01f || position >= 0.99f))
      direction = position > 0.5f ? 1 : -1;
    // The pointer covers the middle of the screen. With direction 1 and a height of 960, y runs
    // from 256 at phase 0 to 704 at phase 14; direction -1 runs the other way.
    const Vec2 point = size * Vec2{0.5f, 0.5f + direction * (phase - 7) / 30};
    // The wheel turns at phases 0, 5 and 10. A drag presses at phase 0, moves from 1 to 13 and
    // releases at 14, so each full stroke is a complete gesture.
    if (how == Scrolling::ByWheel) {
      if (phase % 5 == 0) Input::TurnWheel(-direction, size / 2);
    } else {
      (phase == 0                      ? Input::Press
       : phase == kFramesToAStroke - 1 ? Input::Release
                                       : Input::Move)(0, point);
    }
    // The clock starts after the input calls, so the percentile leaves them out, while the
    // benchmark's own time includes them.
    const auto start = std::chrono::steady_clock::now();
    menu.Frame(draw);
    travelled += std::abs(list->NormalizedPosition().y - position);
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  // Sorting makes this index the 99th percentile: of 1200 times it picks number 1188, with 11
  // above it. The factor turns seconds into milliseconds.
  state.counters["p99_ms"] = times[times.size() * 99 / 100] * 1000;
  // Positions are normalized, so a sum of 1 means one full length of the list. A figure near 0
  // would show that the input did not scroll anything.
  state.counters["list_lengths"] = travelled;
  state.counters["draw_calls"] = menu.DrawCalls();
}

// The constructor has already opened the menu once, so the iterations time opening it again.
void OpenMenu(benchmark::State& state) {
  LargeMenu menu({540, 960});
  for (auto _ : state) menu.Open();
}

void OverTheWholeList(benchmark::internal::Benchmark* run) {
  // A fixed count gives each run the same 80 strokes of 15 frames, which keeps the percentiles
  // comparable.
  run->Iterations(1200)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ScrollMenu, wheel, Scrolling::ByWheel, Vec2(540, 960), true)
    ->Apply(OverTheWholeList);
BENCHMARK_CAPTURE(ScrollMenu, drag, Scrolling::ByDrag, Vec2(540, 960), true)
    ->Apply(OverTheWholeList);
BENCHMARK_CAPTURE(ScrollMenu, logic_only, Scrolling::ByDrag, Vec2(540, 960), false)
    ->Apply(OverTheWholeList);
BENCHMARK(OpenMenu)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quandrel
