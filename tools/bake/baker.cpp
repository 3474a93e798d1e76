/*
 * Collects everything to be baked in one plan, then runs it on the output folder. Data files and
 * fonts are added with their bytes as they are, while pictures and sounds have planners of their
 * own.
 */
#include "bake/baker.h"

#include <fmt/core.h>

#include "bake/pictures/picture_jobs.h"
#include "bake/sound/plan_sounds.h"

namespace quandrel::bake {
namespace {

void PlanDataFiles(const Sources& sources, Plan& plan) {
  for (const char* suffix : {".xml", ".play", ".json", ".txt"}) {
    for (const std::string& path : sources.List(suffix)) plan.AddFile(path, sources.Read(path));
  }
}

void PlanFonts(const Sources& sources, Plan& plan) {
  for (const int weight : {600, 800}) {
    const auto path =
        fmt::format("@fontsource/baloo-2/files/baloo-2-latin-{}-normal.woff2", weight);
    plan.AddFile(fmt::format("fonts/baloo-2-{}.woff2", weight), sources.ReadPackageFile(path));
  }
}

}  // namespace

BakeReport Bake(const Sources& sources, const std::string& folder) {
  Plan plan;
  // Each kind is planned in a Try of its own, apart from the others.
  plan.Try([&] { PlanDataFiles(sources, plan); });
  plan.Try([&] { PlanFonts(sources, plan); });
  plan.Try([&] { PlanPictures(sources, plan); });
  PlanSounds(sources, plan);
  return plan.Run(folder);
}

}  // namespace quandrel::bake
