/*
 * Loads the text of all sheets and shared styles up front, but parses a sheet only when Get is
 * asked for it. A plain text search records which sheets each one names, and AddToHash follows
 * those links so that a picture's hash covers whatever it may draw on.
 */
#include "bake/pictures/library.h"

#include "engine/assets/sheet_names.h"
#include "engine/base/files.h"

namespace quandrel::bake {
namespace {

constexpr std::string_view kExtension = ".svg";

// Searches the text rather than parse it, which keeps a run with nothing to do quick.
std::set<std::string_view> SheetNamesIn(std::string_view text) {
  // The names are views into `text`, which must outlive them.
  std::set<std::string_view> names;
  for (const std::string_view opening : {"href=", "url("}) {
    for (size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
      at = text.find_first_not_of("\"' ", at + opening.size());
      if (at == text.npos) break;
      names.insert(FolderOf(text.substr(at, text.find_first_of("\"')", at) - at)));
    }
  }
  return names;
}

}  // namespace

Library::Library(const Sources& sources) : _sources(sources), _icons(sources) {
  for (const std::string& file : sources.List(".css")) {
    const StyleRules rules = ParseStyleRules(sources.Read(file), sources.Line(file));
    _sharedStyles.insert(_sharedStyles.end(), rules.begin(), rules.end());
  }
  for (const std::string& file : sources.List(kExtension)) {
    _paths.push_back(file.substr(0, file.size() - kExtension.size()));
    _texts[_paths.back()].text = sources.Read(file);
  }
  // Needs a loop of its own, because names can only be resolved once _paths is complete.
  for (auto& [path, source] : _texts) {
    source.fingerprint = Hash().Add(path).Add(source.text).Hex();
    for (const std::string_view name : SheetNamesIn(source.text)) {
      if (const auto* other = ResolveSheet(_paths, name, FolderOf(path))) {
        source.drawsOn.insert(*other);
      }
    }
  }
}

const Sheet& Library::Get(const std::string& path) {
  const std::lock_guard lock(_mutex);
  if (const auto found = _sheets.find(path); found != _sheets.end()) return found->second;
  // Parsed under the lock, so two threads never parse the same sheet twice. If parsing throws,
  // nothing is stored.
  XmlElement root = ParseXml(_texts.at(path).text, _sources.Line(path + ".svg").file);
  ResolveStyles(root, _sharedStyles);
  return _sheets.try_emplace(path, path, std::move(root)).first->second;
}

const Sheet* Library::Find(std::string_view name, const Sheet& from) {
  const std::string* path = ResolveSheet(_paths, name, FolderOf(from.Path()));
  // Get takes the lock itself. The mutex is not recursive, so it must not be held here.
  return path ? &Get(*path) : nullptr;
}

void Library::CollectSheets(const std::string& path, std::set<std::string>& paths) const {
  // Stopping at a path already seen also ends circles of sheets that name each other.
  if (!paths.insert(path).second) return;
  for (const std::string& other : _texts.at(path).drawsOn) CollectSheets(other, paths);
}

void Library::AddToHash(const std::string& path, Hash& hash) const {
  for (const auto& [name, declarations] : _sharedStyles) hash.Add(name).Add(declarations);
  std::set<std::string> paths;
  CollectSheets(path, paths);
  // The set is sorted, so the hash does not depend on the order in which sheets were found.
  for (const std::string& used : paths) hash.Add(_texts.at(used).fingerprint);
}

}  // namespace quandrel::bake
