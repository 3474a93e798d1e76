/*
 * Turns a tune into a score by running the program abc2midi and parsing the MIDI that it writes.
 * The tune, the printed report and the result each sit in a MemoryFile that the child inherits.
 * ReadAbc searches the report for complaints before it parses the MIDI.
 */
#include "bake/sound/abc.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

// A file in memory, which another program can open by its path.
class MemoryFile {
 public:
  // If memfd_create fails, the id is -1 and write fails on it too, so one test covers both, even
  // with no bytes.
  explicit MemoryFile(std::string_view bytes = "") : _id(memfd_create("tune", MFD_CLOEXEC)) {
    if (write(_id, bytes.data(), bytes.size()) != std::ssize(bytes)) {
      throw std::runtime_error("cannot make a file in memory");
    }
  }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(_id); }

  int Id() const { return _id; }
  // Opening by path gives a fresh offset at the start, while `_id` itself stands wherever the last
  // write left it.
  std::string Read() const { return ReadFile("/dev/fd/" + std::to_string(_id)).value_or(""); }

 private:
  int _id;
};

// No shell is involved, and nothing from the content is on the command line. The program reads
// `input`, prints to `report` and writes to its descriptor 3, `output`.
void RunAbc2Midi(std::vector<const char*> arguments, const MemoryFile& input,
                 const MemoryFile& report, const MemoryFile& output) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input.Id(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, report.Id(), STDOUT_FILENO);
  // Descriptor 3 is filled last, since `input` or `report` may itself be number 3 here and would
  // be overwritten.
  posix_spawn_file_actions_adddup2(&files, output.Id(), 3);
  arguments.insert(arguments.begin(), "abc2midi");
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, arguments[0], &files, nullptr,
                                   const_cast<char**>(arguments.data()), environ);
  posix_spawn_file_actions_destroy(&files);
  if (failure) throw std::runtime_error("cannot start abc2midi: run scripts/setup");
  // The files are complete only once the child has ended.
  waitpid(child, nullptr, 0);
}

// A complaint reads "Warning in line-char 12-30 : Bar 3 has 7 time units ...".
void ThrowFirstComplaint(std::string_view report, SourceLine file) {
  for (std::string_view line : Split(report, '\n')) {
    if (!line.starts_with("Warning") && !line.starts_with("Error")) continue;
    const auto words = Words(line);
    if (words.size() > 3) file.line = ParseInt(Split(words[3], '-').front()).value_or(1);
    throw ContentError(file, Trim(line.substr(line.find(':') + 1)));
  }
}

}  // namespace

Score ReadAbc(std::string_view abc, SourceLine file) {
  const MemoryFile report, midi;
  // The tune is opened by path, because the inherited stdin shares an offset that already stands
  // at the tune's end.
  RunAbc2Midi({"/dev/fd/0", "-o", "/dev/fd/3"}, MemoryFile(abc), report, midi);
  ThrowFirstComplaint(report.Read(), file);
  try {
    return ReadMidi(midi.Read());
  } catch (const std::invalid_argument& fault) {
    throw ContentError(file, fault.what());
  }
}

std::string Abc2MidiVersion() {
  const MemoryFile report, unused;
  try {
    RunAbc2Midi({"-ver"}, unused, report, unused);
  } catch (const std::runtime_error&) {
    return "no abc2midi";
  }
  return fmt::format("abc2midi {}", Trim(report.Read()));
}

}  // namespace quandrel::bake
