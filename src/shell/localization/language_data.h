#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/enum.h"

namespace quandrel {

struct XmlElement;

// The names are those that the device reports and that the preferences keep.
NAMED_ENUM(Language, English, Spanish);

// Every text of the game in one language.
struct LanguageData {
  static constexpr std::string_view kNewLine = "\\n";
  static constexpr std::string_view kErrorKey = "BAD_KEY";

  // For a missing key this logs an error and gives kErrorKey.
  std::string GetString(std::string_view key) const;

  Language language = Language::English;
  std::map<std::string, std::string, std::less<>> container;
};

// The texts of all languages, from every texts.xml and *.texts.xml in the content.
class Localization {
 public:
  Localization();
  // Read on first use. A faulty entry is logged as an error, with its file and line, and left out.
  static const Localization& Shared();

  void AddTexts(const XmlElement& root);
  const LanguageData& Of(Language language) const;
  bool Has(std::string_view key) const { return languageList.front().container.contains(key); }

  std::vector<LanguageData> languageList;

 private:
  void AddText(const XmlElement& text);

  std::map<std::string, std::string_view> _fileOfKey;
};

}  // namespace quandrel
