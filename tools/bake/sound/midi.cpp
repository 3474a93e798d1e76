/*
 * Unpacks the chunks of a MIDI file into one list of timed events. Each track is read from a
 * Reader of its own, while the tempo and the score are shared, so a tempo in the first track also
 * times the later ones. A read past the end of a chunk throws.
 */
#include "bake/sound/midi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quandrel::bake {
namespace {

struct Reader {
  std::string_view rest;

  std::string_view Take(size_t count) {
    if (count > rest.size()) throw std::invalid_argument("the MIDI data ends early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  // Big-endian, so the bytes 01 E0 give 1 * 256 + 224 = 480.
  int Number(size_t size) {
    unsigned number = 0;
    for (unsigned char byte : Take(size)) number = number << 8 | byte;
    return static_cast<int>(number);
  }

  // Seven bits a byte, with the high bit set on all but the last: 81 48 gives 1 * 128 + 72 = 200.
  size_t VariableNumber() {
    for (size_t number = 0;;) {
      const int byte = Number(1);
      number = number << 7 | (byte & 0x7F);
      if (byte < 0x80) return number;
    }
  }

  Reader Chunk() {
    Take(4);
    return {Take(Number(4))};
  }
};

void ReadMetaEvent(Reader& track, double& beatSeconds) {
  constexpr int kTempo = 0x51;
  const int type = track.Number(1);
  Reader data{track.Take(track.VariableNumber())};
  if (type != kTempo) return;
  const double tempo = data.Number(3) / 1e6;
  if (beatSeconds != 0 && beatSeconds != tempo) throw std::invalid_argument("a loop has one tempo");
  beatSeconds = tempo;
}

void ReadTrack(Reader track, int ticksPerBeat, double& beatSeconds, Score& score) {
  constexpr int kMeta = 0xFF, kPressure = 0xD;
  double beats = 0;
  bool hasNotes = false;
  while (!track.rest.empty()) {
    beats += static_cast<double>(track.VariableNumber()) / ticksPerBeat;
    const int status = track.Number(1);
    if (status == kMeta) {
      ReadMetaEvent(track, beatSeconds);
      continue;
    }
    MidiEvent event{beats * beatSeconds, MidiEvent::Kind(status >> 4), status & 15,
                    track.Number(1)};
    // These two messages have one data byte; taking a second would swallow the start of the next
    // event's delay.
    if (event.kind != MidiEvent::Program && status >> 4 != kPressure)
      event.second = track.Number(1);
    hasNotes |= event.kind == MidiEvent::NoteOn;
    auto& events = score.events;
    // Events of the same time stay in the order they were read, so a program change still precedes
    // its note.
    events.insert(std::ranges::upper_bound(events, event.seconds, {}, &MidiEvent::seconds), event);
  }
  // A track that ends a little early or late still gives a whole loop: 15.9 beats of 0.5 s count
  // as 16, or 8 s.
  if (hasNotes) score.seconds = std::max(score.seconds, std::round(beats * 2) / 2 * beatSeconds);
}

}  // namespace

Score ReadMidi(std::string_view bytes) {
  Reader file{bytes};
  Reader header = file.Chunk();
  header.Take(4);
  const int ticksPerBeat = header.Number(2);

  Score score;
  double beatSeconds = 0;
  while (!file.rest.empty()) ReadTrack(file.Chunk(), ticksPerBeat, beatSeconds, score);
  return score;
}

}  // namespace quandrel::bake
