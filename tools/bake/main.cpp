#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/baker.h"
#include "bake/cache.h"

using namespace quandrel::bake;

namespace {

int BakeAll(const Sources& sources, const std::string& folder) {
  const BakeReport report = Bake(sources, folder);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (report.made + report.removed > 0) {
    fmt::print("bake: {} made, {} removed\n", report.made, report.removed);
    PruneCache();
  }
  return report.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  std::string content = "content", out = "build/baked", packages = "node_modules";
  CLI::App app("Turns the content folder into the files that the game loads.");
  app.add_option("--content", content, "The content folder")->capture_default_str();
  app.add_option("--out", out, "The baked folder")->capture_default_str();
  app.add_option("--packages", packages, "The installed npm packages")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  return BakeAll(Sources(content, packages), out);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
