/*
 * Turns the SVG sheets, and the icons named in XML files, into jobs that bake atlases.
 * PlanPictures reads the sources and adds the jobs; the rendering is left to their callbacks,
 * which go through BakeSheet. The jobs share one Library, held by a shared_ptr so that it lives as
 * long as the callbacks do. The key of each job starts from the same recipe hash, so a change of
 * recipe, picture tools or icon set gives them all new keys.
 */
#include "bake/pictures/picture_jobs.h"

#include <fmt/format.h>

#include "bake/parallel.h"
#include "bake/pictures/picture.h"
#include "engine/assets/sheet_names.h"

namespace quandrel::bake {
namespace {

// Reports the errors of all the sheet's pictures together.
std::string BakeSheet(Library& library, const Sheet& sheet) {
  std::vector<std::string> atlases(sheet.Pictures().size());
  std::set<std::string> errors;
  std::mutex mutex;
  // Each call writes only its own slot of `atlases`, so just the error set needs the lock. The set
  // also sorts the messages and merges equal ones, so the final text does not depend on which
  // thread finished first.
  ParallelFor(atlases.size(), [&](size_t index) {
    try {
      atlases[index] = Picture(library, sheet, *sheet.Pictures()[index]).Bake();
    } catch (const ContentError& error) {
      const std::lock_guard lock(mutex);
      errors.insert(error.what());
    }
  });
  if (!errors.empty()) throw ContentError(fmt::format("{}", fmt::join(errors, "\n")));
  return JoinAtlases(atlases);
}

void RequireUniqueSharedNames(const Sources& sources, const Library& library) {
  std::map<std::string_view, std::string_view> pathsByName;
  for (const std::string& path : library.Paths()) {
    if (!IsSharedSheet(path)) continue;
    const auto [first, isNew] = pathsByName.emplace(LastPart(path), path);
    if (isNew) continue;
    throw ContentError(sources.Line(path + ".svg"),
                       fmt::format("the shared sheet {}.svg has the same name", first->second));
  }
}

// Each "icon:name" outside comments, with the first place where it is written.
std::map<std::string, SourceLine> NamedIcons(const Sources& sources) {
  constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789-@";
  std::map<std::string, SourceLine> icons;
  for (const std::string& path : sources.List(".xml")) {
    const std::string text = sources.Read(path);
    for (size_t at = 0; (at = text.find(kIconPrefix, at)) != text.npos; at += kIconPrefix.size()) {
      const size_t comment = text.rfind("<!--", at);
      // An unclosed comment hides the rest of the file, since npos is greater than any position.
      if (comment != text.npos && text.find("-->", comment) > at) continue;
      const size_t end = text.find_first_not_of(kNameCharacters, at + kIconPrefix.size());
      const std::string name = text.substr(at, end - at);
      if (name == kIconPrefix || icons.contains(name)) continue;
      icons[name] = sources.Line(path, 1 + std::count(text.begin(), text.begin() + at, '\n'));
    }
  }
  return icons;
}

}  // namespace

void PlanPictures(const Sources& sources, Plan& plan) {
  const auto library = std::make_shared<Library>(sources);
  const Hash recipe =
      Hash().Add(kPictureRecipe).Add(sources.Tools().pictures).Add(library->Icons().Version());
  plan.Try([&] { RequireUniqueSharedNames(sources, *library); });
  plan.AddFile(kSheetListPath, fmt::format("{}\n", fmt::join(library->Paths(), "\n")));

  for (const std::string& path : library->Paths()) {
    Hash key = recipe;
    library->AddToHash(path, key);
    plan.Add({path + kAtlasExtension, key,
              [library, path] { return BakeSheet(*library, library->Get(path)); }});
  }
  for (const auto& [name, where] : NamedIcons(sources)) {
    // The recipe already holds the version of the icon set, so the key adds nothing for the single
    // icon.
    plan.Add({IconSheetPath(name) + kAtlasExtension, recipe,
              [library, name, where] { return BakeSheet(*library, *MakeIconSheet(name, where)); }});
  }
}

}  // namespace quandrel::bake
