// Reading the publisher client's data file, which gains keys as levels are played.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "platform/temporary_folder.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/host/client_context.h"

namespace quandrel::publisher {
namespace {

// The whole JSON object is written before timing starts, so an iteration covers only building a
// pool and asking it for the first key.
void LoadDataFile(benchmark::State& state) {
  const TemporaryFolder folder;
  // The path sits in a shared context, so it is set before any pool is made and cleared at the end
  // for whatever runs next.
  ClientContext::Instance().persistentDataPath = folder.Path();
  const std::string file = folder.Path() + "/data/Sdk/Data.txt";
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream out(file);
  out << "{";
  for (int64_t key = 0; key < state.range(0); ++key) {
    // Key 0 gets no comma before it; key 8 becomes ,"Play_Count_Level_8": "1", as 8 % 7 is 1.
    out << fmt::format(R"({}"Play_Count_Level_{}": "{}")", key == 0 ? "" : ",", key, key % 7);
  }
  out << "}";
  out.close();

  for (auto _ : state) {
    const ZDataPool pool;
    benchmark::DoNotOptimize(pool.HasKey("Play_Count_Level_0"));
  }
  ClientContext::Instance().persistentDataPath.clear();
}
BENCHMARK(LoadDataFile)->Arg(30'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quandrel::publisher
