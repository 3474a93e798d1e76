#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quandrel::bake {

inline constexpr int kDrumChannel = 9;

struct MidiEvent {
  enum Kind : uint8_t { NoteOff = 0x8, NoteOn = 0x9, Control = 0xB, Program = 0xC, Bend = 0xE };

  double seconds;
  Kind kind;
  int channel;
  int first;       // key, controller or program
  int second = 0;  // velocity or value
};

struct Score {
  std::vector<MidiEvent> events;  // in order of time
  double seconds = 0;             // in whole quavers; 0 if there are no notes
};

// Reads a standard MIDI file of one tempo. Throws std::invalid_argument for anything else.
Score ReadMidi(std::string_view bytes);

}  // namespace quandrel::bake
