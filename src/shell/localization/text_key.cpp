/*
 * Checks text keys as fields are read, and joins a key and its parameters into text in the current
 * language.
 */
#include "shell/localization/text_key.h"

#include "shell/localization/language_manager.h"

namespace quandrel {

void ReadValue(const FieldSource& source, TextKey& value) {
  value = source.text;
  if (value && !Localization::Shared().Has(source.text))
    throw FieldError(fmt::format("there is no text '{}'", source.text));
}

std::string FormatText(std::string_view text, const TextParams& params) {
  std::string result;
  while (!text.empty()) {
    const size_t end = text.front() == '{' ? text.find('}') : text.npos;
    const int index = end == text.npos ? -1 : ParseInt(text.substr(1, end - 1)).value_or(-1);
    // With one parameter, "{0}" gives index 0 and is replaced, while "{1}" and "{x}" fail this
    // test and are copied out one character at a time.
    if (index >= 0 && index < std::ssize(params)) {
      result += params[index];
      text.remove_prefix(end + 1);
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

std::string Localized(const TextKey& key, const TextParams& params) {
  return FormatText(LanguageManager::CurrentLanguageData().GetString(key.Name()), params);
}

}  // namespace quandrel
