#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/content_error.h"

namespace quandrel::bake {

// A word and its arguments, such as "lowpass 800>200".
using Step = std::vector<std::string>;

// One line of a .sounds file:  name = source, filter + source, filter | filter, filter
struct Recipe {
  std::string name;
  std::string folder;  // the content folder of its file
  std::string text;
  SourceLine where;
  std::vector<std::vector<Step>> layers;
  std::vector<Step> finish;  // applied to the mixed layers
};

// The recipes of all .sounds files. Every fault is a ContentError.
class RecipeBook {
 public:
  void Read(std::string_view contentPath, std::string_view text, SourceLine file);

  // By content path without an extension, such as "sound/door-open".
  const std::map<std::string, Recipe>& Recipes() const { return _recipes; }

  // The recipe that `user` means by "use NAME": one in its own folder, or else the library's.
  const Recipe& Used(const Recipe& user, const std::string& name) const;
  // The recipe's text with that of all it uses: the sound changes only when this does.
  std::string FullText(const Recipe& recipe, int depth = 0) const;

 private:
  std::map<std::string, Recipe> _recipes;
};

}  // namespace quandrel::bake
