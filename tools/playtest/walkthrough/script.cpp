#include "playtest/walkthrough/script.h"

#include <fmt/core.h>

#include <set>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "playtest/walkthrough/gestures.h"

namespace quandrel::playtest {
namespace {

const std::set<std::string_view> kBlocks{"repeat", "while", "if", "each"};
const std::set<std::string_view> kPlain{"wait", "wait-until", "expect", "break", "shot", "restart"};

// Split at spaces outside double quotes, up to a comment.
std::vector<std::string> WordsOf(std::string_view line, SourceLine where) {
  std::vector<std::string> words;
  bool quoted = false, inWord = false;
  for (const char c : line) {
    if (c == '#' && !inWord) break;
    if (!quoted && (c == ' ' || c == '\t')) {
      inWord = false;
      continue;
    }
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  if (quoted) throw ContentError(where, "a quote is never closed");
  return words;
}

class Parser {
 public:
  Parser(std::string_view text, std::string_view fileName)
      : _lines(Split(text, '\n')), _where(SourceLine::At(fileName, 0)) {}

  Script Parse() {
    Script script;
    if (const std::string last = ReadBlock(script); !last.empty()) {
      throw ContentError(_where, fmt::format("'{}' closes nothing", last));
    }
    return script;
  }

 private:
  // Returns the word that ended the block: "end", "else", or none at the end of the file.
  std::string ReadBlock(Script& block) {
    while (_where.line < std::ssize(_lines)) {
      const std::string_view line = _lines[_where.line++];
      Statement statement{_where, WordsOf(line, _where)};
      if (statement.words.empty()) continue;
      const std::string verb = statement.words.front();
      if (verb == "end" || verb == "else") return verb;
      if (kBlocks.contains(verb)) {
        std::string closer = ReadBlock(statement.body);
        if (closer == "else" && verb == "if") closer = ReadBlock(statement.otherwise);
        if (closer != "end") throw ContentError(statement.where, "this block has no 'end'");
      } else if (!kPlain.contains(verb) && !Gestures::Knows(verb)) {
        throw ContentError(_where, fmt::format("'{}' is not a walkthrough command", verb));
      }
      block.push_back(std::move(statement));
    }
    return "";
  }

  std::vector<std::string_view> _lines;
  SourceLine _where;
};

}  // namespace

Script ParseScript(std::string_view text, std::string_view fileName) {
  return Parser(text, fileName).Parse();
}

Script LoadScript(const std::string& path) {
  const std::string name =
      path.starts_with(ContentRoot()) ? "content" + path.substr(ContentRoot().size()) : path;
  const auto text = ReadFile(path);
  if (!text) throw ContentError(SourceLine::At(name, 1), "the file cannot be read");
  return ParseScript(*text, name);
}

}  // namespace quandrel::playtest
