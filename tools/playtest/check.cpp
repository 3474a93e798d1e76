/*
 * Loads the XML files and walkthroughs of the content, each under a Guarded call of its own, so
 * that one broken file does not keep the next from being checked. The levels come last, held
 * against the catalogue, the texts and the files in their folders.
 */
#include "playtest/check.h"

#include "core/level_data.h"
#include "engine/base/files.h"
#include "engine/base/xml.h"
#include "engine/content/template.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/skeleton/rig_library.h"
#include "playtest/walkthrough/script.h"
#include "shell/localization/language_data.h"

namespace quandrel::playtest {
namespace {

// Built and bound, but never shown, so nothing in it runs.
Ref<Object> Build(const std::string& path) {
  return Template::Load(path).InstantiateHidden(Engine::Canvas());
}

bool DescribesObjects(const XmlElement& root) {
  return root.tag == "Scene" || root.tag == "Object" || ComponentType::Find(root.tag);
}

void CheckFile(const std::string& path) {
  constexpr std::string_view kRigEnding = ".rig.xml";
  if (path.ends_with(kRigEnding)) {
    // For "levels/001/cat.rig.xml" this leaves "cat.rig.xml", and the next line looks for the rig
    // "cat" in that file's folder. A path without a slash also works, as npos + 1 is 0.
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    FindRig(name.substr(0, name.size() - kRigEnding.size()), FolderOf(path));
  } else if (DescribesObjects(LoadXml(path)) || path.ends_with("/scene.xml")) {
    Build(path);
  }
}

void CheckLevel(const LevelData& level, const LevelCatalogue& catalogue) {
  const std::string folder(FolderOf(level.LevelPref));
  const XmlElement record = LoadXml(folder + "/level.xml");
  if (!Localization::Shared().Has(level.ObjectiveLocalizeKey)) {
    record.Fail(fmt::format("there is no text '{}'", level.ObjectiveLocalizeKey));
  }
  if (!std::ranges::count(catalogue.order.Data, level.ID))
    record.Fail("the level is not in order.xml");
  for (const char* needed : {"scene.xml", "win.play"}) {
    if (!ContentExists(folder + "/" + needed))
      record.Fail(fmt::format("the level has no {}", needed));
  }
}

}  // namespace

std::vector<std::string> LosingWalkthroughs(std::string_view levelFolder) {
  std::vector<std::string> losing;
  for (std::string& path : ListContent(levelFolder, ".play")) {
    if (path.find("/lose") != path.npos) losing.push_back(std::move(path));
  }
  return losing;
}

int CheckContent() {
  const Engine engine;
  Localization::Shared();
  const std::vector<std::string> files = ListContent("", ".xml"),
                                 walkthroughs = ListContent("", ".play");
  for (const std::string& path : files) Guarded([&] { CheckFile(path); });
  for (const std::string& path : walkthroughs) Guarded([&] { LoadScript(ContentFile(path)); });
  Guarded([] {
    const LevelCatalogue catalogue = LevelCatalogue::Load();
    for (const LevelData& level : catalogue.levels) Guarded([&] { CheckLevel(level, catalogue); });
  });
  // Counted from the listings, so files that failed are included.
  return static_cast<int>(files.size() + walkthroughs.size());
}

}  // namespace quandrel::playtest
