/*
 * Parses the lines of .sounds files into recipes and finds the ones they use. Read splits a line
 * at '=', then '|', '+' and ',', and files the recipe under its folder and name. Used and FullText
 * look recipes up in that map, so they give full answers only once all the files have been read.
 */
#include "bake/sound/recipe.h"

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

// A chain of eight uses passes and a ninth throws, which is also what stops recipes that use each
// other in a circle.
constexpr int kDeepestUse = 8;

// A name becomes a file's name, so it is kept plain.
bool IsPlainName(std::string_view name) {
  return !name.empty() &&
         name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

// Neither the list nor a step in it is ever empty, so callers may take the front of a layer and
// the first word of a step.
std::vector<Step> ReadSteps(std::string_view text, SourceLine where) {
  std::vector<Step> steps;
  for (std::string_view step : Split(text, ',')) {
    const auto words = Words(step);
    if (words.empty()) throw ContentError(where, "a step is missing");
    steps.emplace_back(words.begin(), words.end());
  }
  if (steps.empty()) throw ContentError(where, "a step is missing");
  return steps;
}

Recipe ReadRecipe(std::string_view line, SourceLine where) {
  const auto sides = Split(line, '=');
  if (sides.size() != 2 || !IsPlainName(sides[0])) {
    throw ContentError(where, "expected 'name = recipe', the name in a-z, 0-9 and hyphens");
  }
  Recipe recipe{.name = std::string(sides[0]), .text = std::string(sides[1]), .where = where};
  const auto parts = Split(sides[1], '|');
  if (parts.empty() || parts.size() > 2) throw ContentError(where, "expected 'layers | filters'");
  for (std::string_view layer : Split(parts[0], '+')) {
    recipe.layers.push_back(ReadSteps(layer, where));
  }
  // Without a '|' the finish stays empty.
  if (parts.size() == 2) recipe.finish = ReadSteps(parts[1], where);
  return recipe;
}

}  // namespace

void RecipeBook::Read(std::string_view contentPath, std::string_view text, SourceLine file) {
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Counted before blank lines and comments are skipped, so that errors give the line's true
    // number.
    const SourceLine where{file.file, ++number};
    if (line.empty() || line.starts_with('#')) continue;
    Recipe recipe = ReadRecipe(line, where);
    recipe.folder = FolderOf(contentPath);
    // The key has the folder but not the file, so two files in one folder cannot both make a name.
    // A duplicate leaves the first recipe in place.
    const auto [entry, added] = _recipes.emplace(recipe.folder + "/" + recipe.name, recipe);
    if (!added) {
      const SourceLine first = entry->second.where;
      throw ContentError(
          where, fmt::format("'{}' is already made at {}:{}", recipe.name, first.file, first.line));
    }
  }
}

const Recipe& RecipeBook::Used(const Recipe& user, const std::string& name) const {
  for (const std::string& folder : {user.folder, std::string("sound")}) {
    const auto found = _recipes.find(folder + "/" + name);
    // A recipe never finds itself, so "cave/door" can say "use door" and get "sound/door". This
    // compares addresses: `user` must be the book's own recipe, not a copy.
    if (found != _recipes.end() && &found->second != &user) return found->second;
  }
  throw ContentError(user.where, fmt::format("there is no recipe '{}' to use", name));
}

std::string RecipeBook::FullText(const Recipe& recipe, int depth) const {
  if (depth > kDeepestUse) {
    throw ContentError(recipe.where, fmt::format("'{}' uses itself", recipe.name));
  }
  std::string text = recipe.text;
  for (const auto& layer : recipe.layers) {
    // A layer's source is its first step, so "use" is not looked for among the filters.
    const Step& source = layer.front();
    if (source[0] != "use" || source.size() < 2) continue;
    text += "\n" + FullText(Used(recipe, source[1]), depth + 1);
  }
  return text;
}

}  // namespace quandrel::bake
