/*
 * Loads the game's texts from XML and looks them up by key and language. Shared reads each
 * texts.xml on its first call for a content root and keeps the result for that root. AddText
 * checks an entry completely before storing it, so a key is present in all languages or in none.
 * GetString then serves one language's text.
 */
#include "shell/localization/language_data.h"

#include <set>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/xml.h"
#include "engine/scene/ref.h"

namespace quandrel {
namespace {

std::string_view AttributeOf(Language language) {
  switch (language) {
    case Language::English: return "en";
    case Language::Spanish: return "es";
  }
  return {};
}

// Cuts each placeholder before its closing brace, so "{0} of {1}" gives "{0" and "{1". As a set it
// ignores order and repeats, which translations may change.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
  std::set<std::string_view> found;
  for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
    found.insert(text.substr(at, text.find('}', at) - at));
  return found;
}

}  // namespace

std::string LanguageData::GetString(std::string_view key) const {
  const auto found = container.find(key);
  if (found == container.end()) {
    LogError("{}: there is no text '{}'", kErrorKey, key);
    // A missing key yields a visible marker in place of the text.
    return std::string(kErrorKey);
  }
  std::string text = found->second;
  for (size_t at = 0; (at = text.find(kNewLine, at)) != text.npos;)
    text.replace(at, kNewLine.size(), "\n");
  return text;
}

Localization::Localization() {
  // Of uses the language's value as an index, so this order must match the enum's values.
  for (const Language language : ValuesOf<Language>()) languageList.push_back({language});
}

const Localization& Localization::Shared() {
  static std::map<std::string, Localization> byContentRoot;
  const auto [entry, isNew] = byContentRoot.try_emplace(ContentRoot());
  if (isNew) {
    for (const std::string& path : ListContent("", "texts.xml"))
      Guarded([&] { entry->second.AddTexts(LoadXml(path)); });
  }
  return entry->second;
}

const LanguageData& Localization::Of(Language language) const {
  return languageList[static_cast<size_t>(language)];
}

void Localization::AddTexts(const XmlElement& root) {
  if (root.tag != "Texts") root.Fail("expected <Texts>");
  for (const XmlElement& text : root.children) Guarded([&] { AddText(text); });
}

void Localization::AddText(const XmlElement& text) {
  if (text.tag != "Text") text.Fail("expected <Text>");
  const std::string& key = text.Require("key");
  const auto placeholders = PlaceholdersOf(text.Require(AttributeOf(Language::English)));
  for (const LanguageData& data : languageList) {
    if (PlaceholdersOf(text.Require(AttributeOf(data.language))) != placeholders)
      text.Fail(fmt::format("the languages of '{}' differ in their placeholders", key));
  }
  // With two languages that makes three attributes; the required ones were found above, so a
  // higher count means an unknown one.
  if (text.attributes.size() != languageList.size() + 1)
    text.Fail("a text has a key, one attribute for each language and nothing else");
  // The key is claimed only after the other checks, so a refused entry does not block a good one.
  if (const auto [entry, isNew] = _fileOfKey.emplace(key, text.where.file); !isNew)
    text.Fail(fmt::format("the text '{}' is already in {}", key, entry->second));

  for (LanguageData& data : languageList)
    data.container.emplace(key, text.Get(AttributeOf(data.language)));
}

}  // namespace quandrel
