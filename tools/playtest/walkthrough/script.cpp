/*
 * Turns the text of a walkthrough into nested statements. WordsOf splits a line, Parser builds the
 * blocks by recursion, and Load reads a file, parses it and has Splice replace its `play` lines
 * with the lines of other files, which come through Load in turn. Unknown commands and unclosed
 * blocks thus fail before anything is played. ParseScript alone leaves `play` lines in place.
 */
#include "playtest/walkthrough/script.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "playtest/walkthrough/gestures.h"

namespace quandrel::playtest {
namespace {

const std::set<std::string_view> kBlocks{"repeat", "while", "if", "each"};
// A command that Interpreter::Run handles itself must be listed here or among the blocks, or the
// parser refuses it; gestures are known through Gestures::Knows.
const std::set<std::string_view> kPlain{"wait", "wait-until", "expect", "break",
                                        "shot", "restart",    "play"};

// Split at spaces outside double quotes, up to a comment.
std::vector<std::string> WordsOf(std::string_view line, SourceLine where) {
  std::vector<std::string> words;
  bool quoted = false, inWord = false;
  for (const char c : line) {
    // Only at the start of a word, so `door#2` and a `#` within quotes are kept.
    if (c == '#' && !inWord) break;
    if (!quoted && (c == ' ' || c == '\t')) {
      inWord = false;
      continue;
    }
    // A quote starts a word too, so `""` gives an empty one. Quotes are dropped wherever they
    // stand: `text="a b"` becomes the single word `text=a b`.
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
    // At the outermost level no block is open, so any closing word is one too many.
    if (const std::string last = ReadBlock(script); !last.empty()) {
      throw ContentError(_where, fmt::format("'{}' closes nothing", last));
    }
    return script;
  }

 private:
  // Returns the word that ended the block: "end", "else", or none at the end of the file.
  std::string ReadBlock(Script& block) {
    while (_where.line < std::ssize(_lines)) {
      // One counter does two jobs: before the increment it is the index of the next line, from 0,
      // and after it the number of the line just read, from 1.
      const std::string_view line = _lines[_where.line++];
      Statement statement{_where, WordsOf(line, _where)};
      if (statement.words.empty()) continue;
      const std::string verb = statement.words.front();
      if (verb == "end" || verb == "else") return verb;
      if (kBlocks.contains(verb)) {
        std::string closer = ReadBlock(statement.body);
        if (closer == "else" && verb == "if") closer = ReadBlock(statement.otherwise);
        // Catches the end of the file, an `else` outside an `if` and a second `else`. The error
        // names the line that opened the block, not the one where reading stopped.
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

Script Load(const std::filesystem::path& path, int depth);

// Puts the lines of the file that it names in the place of each `play`.
void Splice(Script& block, const std::filesystem::path& folder, int depth) {
  constexpr int kDeepest = 16;
  // The old lines are moved out and `block` is left empty, to be refilled in order with the played
  // lines in place.
  for (Statement& line : std::exchange(block, {})) {
    Splice(line.body, folder, depth);
    Splice(line.otherwise, folder, depth);
    if (line.words.front() != "play") {
      block.push_back(std::move(line));
      continue;
    }
    if (line.words.size() != 2) throw ContentError(line.where, "'play' takes one name");
    // A file that plays itself would otherwise load without end. The first file has depth 0, so
    // one at depth 16 may play no other.
    if (depth == kDeepest) throw ContentError(line.where, "this walkthrough plays itself");
    // The name is relative to the folder of the file that holds the line. Load has already spliced
    // the result, so its lines go in as they are.
    const Script other = Load(folder / (line.words[1] + ".play"), depth + 1);
    block.insert(block.end(), other.begin(), other.end());
  }
}

Script Load(const std::filesystem::path& file, int depth) {
  const std::string path = file;
  // Shortens the path for error messages: what lies under ContentRoot is shown as starting with
  // `content`.
  const std::string name =
      path.starts_with(ContentRoot()) ? "content" + path.substr(ContentRoot().size()) : path;
  const auto text = ReadFile(path);
  if (!text) throw ContentError(SourceLine::At(name, 1), "the file cannot be read");
  Script script = ParseScript(*text, name);
  Splice(script, file.parent_path(), depth);
  return script;
}

}  // namespace

Script ParseScript(std::string_view text, std::string_view fileName) {
  return Parser(text, fileName).Parse();
}

Script LoadScript(const std::string& path) { return Load(path, 0); }

}  // namespace quandrel::playtest
