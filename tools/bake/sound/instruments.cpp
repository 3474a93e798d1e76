/*
 * Plays instruments, drums and recorded effects by building a short list of timed MIDI events,
 * which Perform turns into sound from a SoundFont, and mixing that down to mono. Names are looked
 * up in three tables, and Select turns a preset into the events that must precede its first note.
 * An unknown name or a malformed note throws std::invalid_argument, which for names lists the
 * known ones.
 */
#include "bake/sound/instruments.h"

#include <fmt/core.h>

#include <stdexcept>

#include "bake/sound/filters.h"
#include "bake/sound/sampler.h"
#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

// Out of MIDI's 127, and the same for all notes, so a recipe cannot accent one.
constexpr int kVelocity = 110;

struct Preset {
  std::string_view name;
  int number;  // a General MIDI program, or a drum's key
  int bank = 0;
};

// Programs are counted from 0, as MIDI sends them, while printed lists often start at 1.
// "church-bell" is another bank of the program used by "bells".
constexpr Preset kInstruments[] = {
    {"piano", 0},           {"harpsichord", 6},  {"celesta", 8},        {"glockenspiel", 9},
    {"music-box", 10},      {"vibraphone", 11},  {"marimba", 12},       {"xylophone", 13},
    {"bells", 14},          {"organ", 19},       {"accordion", 21},     {"guitar", 24},
    {"rock-guitar", 30},    {"bass", 32},        {"violin", 40},        {"cello", 42},
    {"tremolo", 44},        {"pizzicato", 45},   {"harp", 46},          {"timpani", 47},
    {"strings", 48},        {"choir", 52},       {"hit", 55},           {"trumpet", 56},
    {"trombone", 57},       {"tuba", 58},        {"muted-trumpet", 59}, {"horns", 60},
    {"brass", 61},          {"sax", 65},         {"bassoon", 70},       {"clarinet", 71},
    {"flute", 73},          {"whistle", 78},     {"ocarina", 79},       {"chip", 80},
    {"glass", 92},          {"crystal", 98},     {"banjo", 105},        {"koto", 107},
    {"kalimba", 108},       {"steel-drum", 114}, {"woodblock", 115},    {"taiko", 116},
    {"church-bell", 14, 8},
};

// The number is a key here, so PlayDrum reads nothing else from the preset.
constexpr Preset kDrums[] = {
    {"kick", 36},      {"rim", 37},       {"snare", 38},  {"clap", 39},       {"hat", 42},
    {"tom", 45},       {"crash", 49},     {"china", 52},  {"tambourine", 54}, {"cowbell", 56},
    {"rattle", 58},    {"bongo", 60},     {"shaker", 70}, {"whistle", 72},    {"guiro", 74},
    {"claves", 75},    {"woodblock", 76}, {"cuica", 79},  {"triangle", 81},   {"sleigh", 83},
    {"bell-tree", 84}, {"castanets", 85},
};

// Several recordings share a program and differ by bank: "sea" is bank 0 of 122 and "rain" is bank
// 1. The bank also decides which SoundFont PlayRecording uses.
constexpr Preset kRecordings[] = {
    {"sea", 122},         {"rain", 122, 1},      {"thunder", 122, 2},
    {"wind", 122, 3},     {"stream", 122, 4},    {"bubbles", 122, 5},
    {"bird", 123},        {"dog", 123, 1},       {"gallop", 123, 2},
    {"chirp", 123, 3},    {"phone", 124},        {"old-phone", 124, 1},
    {"creak", 124, 2},    {"door", 124, 3},      {"scratch", 124, 4},
    {"chimes", 124, 5},   {"helicopter", 125},   {"car-start", 125, 1},
    {"car-stop", 125, 2}, {"car-pass", 125, 3},  {"car-crash", 125, 4},
    {"siren", 125, 5},    {"train", 125, 6},     {"jet", 125, 7},
    {"starship", 125, 8}, {"applause", 126},     {"laugh", 126, 1},
    {"scream", 126, 2},   {"punch", 126, 3},     {"heart", 126, 4},
    {"step", 126, 5},     {"gun", 127},          {"machine-gun", 127, 1},
    {"laser", 127, 2},    {"explosion", 127, 3},
};

Preset Find(std::span<const Preset> presets, std::string_view name) {
  std::string known;
  for (const Preset& preset : presets) {
    if (preset.name == name) return preset;
    known += fmt::format(" {}", preset.name);
  }
  throw std::invalid_argument(fmt::format("'{}' is not one of:{}", name, known));
}

int KeyOf(std::string_view note) {
  // The position in this string is the number of semitones above C: E is at 4, F at 5 and B at 11.
  const size_t step = std::string_view("C D EF G A B").find(note.substr(0, 1));
  // 1 for a sharp, -1 for a flat. Any other middle character gives 0 and stays in the octave text.
  const int accidental = note.size() == 3 ? (note[1] == '#') - (note[1] == 'b') : 0;
  // The minimum guards an empty note, for which substr would throw std::out_of_range instead of
  // the error below.
  const auto octave = ParseInt(note.substr(std::min<size_t>(note.size(), accidental ? 2 : 1)));
  if (step == std::string_view::npos || !octave || *octave < 0 || *octave > 8) {
    throw std::invalid_argument(fmt::format("'{}' is not a note such as C5 or F#4", note));
  }
  // C4 is (4 + 1) * 12 + 0 = 60, and F#4 is 60 + 5 + 1 = 66.
  return (*octave + 1) * 12 + static_cast<int>(step) + accidental;
}

std::vector<MidiEvent> Select(const Preset& preset) {
  // Controller 0 is MIDI's bank select, which takes effect at the next program change, so it has
  // to go first.
  return {{0, MidiEvent::Control, 0, 0, preset.bank}, {0, MidiEvent::Program, 0, preset.number}};
}

}  // namespace

Samples PlayNotes(std::string_view instrument, float stepSeconds,
                  std::span<const std::string> notes) {
  std::vector<MidiEvent> events = Select(Find(kInstruments, instrument));
  std::vector<int> held;
  // Goes one past the last note, where an imagined "." releases whatever is still held.
  for (size_t i = 0; i <= notes.size(); ++i) {
    const std::string_view note = i < notes.size() ? std::string_view(notes[i]) : ".";
    // The held keys sound on for another step. With steps of 0.5 s, "C4 - E4&G4" holds C4 until 1
    // s, then plays E4 and G4 together until 1.5 s.
    if (note == "-") continue;
    const double seconds = i * stepSeconds;
    // Releases go in ahead of the new notes of the same moment, so a repeated key is let go before
    // it is struck again.
    for (int key : held) events.push_back({seconds, MidiEvent::NoteOff, 0, key});
    held.clear();
    if (note == ".") continue;
    for (std::string_view part : Split(note, '&')) held.push_back(KeyOf(part));
    for (int key : held) events.push_back({seconds, MidiEvent::NoteOn, 0, key, kVelocity});
  }
  return ToMono(Perform(events, SoundFont::Instruments));
}

Samples PlayDrum(std::string_view drum) {
  const int key = Find(kDrums, drum).number;
  // No Select is needed, as on the drum channel the key itself picks the drum.
  return ToMono(
      Perform({{0, MidiEvent::NoteOn, kDrumChannel, key, kVelocity}}, SoundFont::Instruments));
}

Samples PlayRecording(std::string_view recording, float seconds) {
  const Preset preset = Find(kRecordings, recording);
  std::vector<MidiEvent> events = Select(preset);
  events.push_back({0, MidiEvent::NoteOn, 0, KeyOf("C4"), kVelocity});
  events.push_back({seconds, MidiEvent::NoteOff, 0, KeyOf("C4")});
  Samples sound =
      ToMono(Perform(events, preset.bank == 0 ? SoundFont::Instruments : SoundFont::Effects));
  // What rings on after the release is cut, or silence is added, to give exactly `seconds`. The
  // fade below then keeps the cut from clicking.
  sound.resize(SamplesIn(seconds));
  FadeEnds(sound, 0, 0.04f);
  return sound;
}

}  // namespace quandrel::bake
