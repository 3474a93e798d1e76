/*
 * Reads the command line and does one of three things: draws a preview sheet, draws icons, or
 * bakes everything. Errors end up on stderr with exit code 1, whether a bake reported them or they
 * were thrown.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bake/baker.h"
#include "bake/cache.h"
#include "bake/pictures/preview.h"

using namespace quandrel::bake;

namespace {

int BakeAll(const Sources& sources, const std::string& folder) {
  const BakeReport report = Bake(sources, folder);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  // A bake that changed nothing prints nothing and leaves the cache alone.
  if (report.made + report.removed > 0) {
    fmt::print("bake: {} made, {} removed\n", report.made, report.removed);
    PruneCache();
  }
  // One error is enough for a failing exit code, even if other files were made.
  return report.errors.empty() ? 0 : 1;
}

int Save(const quandrel::Bitmap& preview, const std::string& path) {
  // Caught by the handler around main, which prints the message.
  if (!preview.WritePng(path)) throw std::runtime_error(path + ": cannot be written");
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  std::string content = "content", out = "build/baked", packages = "node_modules";
  CLI::App app("Turns the content folder into the files that the game loads.");
  app.add_option("--content", content, "The content folder")->capture_default_str();
  app.add_option("--out", out, "The baked folder")->capture_default_str();
  app.add_option("--packages", packages, "The installed npm packages")->capture_default_str();

  std::string sheet, png = "preview.png";
  std::vector<std::string> only, keywords;
  float zoom = 0;
  const auto addList = [&](const char* name, std::vector<std::string>& list, const char* help) {
    // Takes one argument and splits it at the commas. Without the limit, "--only a,b out.png"
    // would take the PNG's name into the list.
    app.add_option(name, list, help)->delimiter(',')->allow_extra_args(false);
  };
  app.add_option("--preview", sheet, "Bakes nothing, but draws this sheet's pictures to the PNG");
  addList("--only", only, "Previews only the pictures whose names start with one of a,b,c");
  app.add_option("--zoom", zoom, "Previews all pictures at this scale");
  addList("--icons", keywords, "Draws the icons named with one of the words a,b,c to the PNG");
  app.add_option("png", png, "Where a preview goes")->capture_default_str();
  // Returns from main here after --help or a bad option.
  CLI11_PARSE(app, argc, argv);

  const Sources sources(content, packages);
  // A sheet wins if --icons is given too, and zoom stays 0 when it was not set.
  if (!sheet.empty()) return Save(PreviewSheet(sources, sheet, only, zoom), png);
  if (!keywords.empty()) return Save(PreviewIcons(sources, keywords), png);
  return BakeAll(sources, out);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
