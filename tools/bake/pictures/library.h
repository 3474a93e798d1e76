#pragma once

#include <set>

#include "bake/hash.h"
#include "bake/pictures/icon_set.h"
#include "bake/pictures/styles.h"

namespace quandrel::bake {

// Every sheet and icon that a picture may draw on. Sheets are parsed when first asked for.
// Thread-safe.
class Library {
 public:
  explicit Library(const Sources& sources);

  // Content paths less ".svg".
  const std::vector<std::string>& Paths() const { return _paths; }
  const Sheet& Get(const std::string& path);
  // Null if `name` means no sheet when written in the sheet `from`.
  const Sheet* Find(std::string_view name, const Sheet& from);
  IconSet& Icons() { return _icons; }
  const ToolVersions& Tools() const { return _sources.Tools(); }

  // Adds the sheet's text, and that of every sheet which it draws on.
  void AddToHash(const std::string& path, Hash& hash) const;

 private:
  struct Source {
    std::string text;
    std::string fingerprint;
    std::set<std::string> drawsOn;
  };

  void CollectSheets(const std::string& path, std::set<std::string>& paths) const;

  const Sources& _sources;
  IconSet _icons;
  StyleRules _sharedStyles;
  std::vector<std::string> _paths;
  std::map<std::string, Source> _texts;
  std::mutex _mutex;
  std::map<std::string, Sheet> _sheets;
};

}  // namespace quandrel::bake
