/*
 * Registers the `sheet` command, whose kinds draw a rig's skins, its animations, the pictures of
 * an SVG sheet, or icons found by keyword. Parsing fills one SheetOptions that the kinds share;
 * then the chosen kind's callback hands it to its `draw` function and writes the result as a PNG.
 * The small lambdas that add options are used during setup alone, while the callbacks run after
 * AddSheetCommand has returned.
 */
#include <memory>

#include "bake/pictures/preview.h"
#include "bake/pictures/rig_preview.h"
#include "engine/base/files.h"
#include "playtest/commands.h"

namespace quandrel::playtest {
namespace {

struct SheetOptions {
  bake::RigPreview figure;
  std::string sheet;
  // Its meaning depends on the kind: prefixes from --only, names of animations, or keywords for
  // icons.
  std::vector<std::string> names;
  int frames = 8;
  // The command line cannot give 0, as --zoom takes 0.05 to 2, so 0 stands for no zoom given.
  float artZoom = 0;
  std::string output = "sheet.png";
};

// Pictures and icons are drawn from their sources, which lie beside the build folder.
bake::Sources ProjectSources() {
  const std::string project = ContentRoot() + "/../..";
  return {project + "/content", project + "/node_modules"};
}

std::string SheetFile(const bake::Sources& sources, const std::string& sheet) {
  for (const std::string& path : sources.List(".svg")) {
    // The added slashes make a match start at a folder's edge: `art` finds levels/001/art.svg but
    // not cart.svg. The first hit in the list wins, so a name that several folders use needs more
    // of its path.
    if (("/" + path).ends_with("/" + sheet + ".svg")) return path;
  }
  return sheet;
}

}  // namespace

void AddSheetCommand(CLI::App& app) {
  // The options write into this struct by reference and the callbacks read it once this function
  // is over, so each callback holds its own copy of the shared pointer to keep it alive.
  const auto options = std::make_shared<SheetOptions>();
  CLI::App* sheet =
      app.add_subcommand("sheet", "Draws a labelled contact sheet to choose art from");
  sheet->require_subcommand(1);

  const auto addKind = [&](const char* name, const char* help, auto draw) {
    CLI::App* kind = sheet->add_subcommand(name, help);
    kind->add_option("-o,--output", options->output, "The PNG to write")->capture_default_str();
    kind->callback([options, draw] {
      if (!draw(*options).WritePng(options->output))
        throw std::runtime_error(options->output + ": cannot be written");
    });
    return kind;
  };
  const auto addFigure = [&](CLI::App* kind) {
    kind->add_option("rig", options->figure.rig, "human, or a path: levels/042/diver")->required();
    kind->add_option("--wear", options->figure.wear, "Skins and dyes: \"woman top=#c33\"");
    kind->add_option("--zoom", options->figure.zoom)->check(CLI::Range(0.05, 2.0));
  };
  const auto addOnly = [&](CLI::App* kind) {
    kind->add_option("--only", options->names, "Names that start with one of a,b,c")
        ->delimiter(',');
  };

  CLI::App* skins = addKind("skins", "A rig in each of its skins",
                            [](const SheetOptions& o) { return o.figure.Skins(o.names); });
  addFigure(skins);
  addOnly(skins);

  CLI::App* animation =
      addKind("animation", "Animations as film strips",
              [](const SheetOptions& o) { return o.figure.Animations(o.names, o.frames); });
  addFigure(animation);
  animation->add_option("names", options->names, "All of them, if none is named");
  animation->add_option("--frames", options->frames)->check(CLI::Range(1, 60));

  CLI::App* art = addKind("art", "The pictures of an SVG sheet", [](const SheetOptions& o) {
    const bake::Sources sources = ProjectSources();
    return bake::PreviewSheet(sources, SheetFile(sources, o.sheet), o.names, o.artZoom);
  });
  art->add_option("sheet", options->sheet, "furniture, or a path: levels/001/art")->required();
  art->add_option("--zoom", options->artZoom)->check(CLI::Range(0.05, 2.0));
  addOnly(art);

  CLI::App* icons =
      addKind("icons", "The icons whose names hold a keyword",
              [](const SheetOptions& o) { return bake::PreviewIcons(ProjectSources(), o.names); });
  icons->add_option("keywords", options->names)->required();
}

}  // namespace quandrel::playtest
