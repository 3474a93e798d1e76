/*
 * Finds sounds by name and works out their length from a few bytes of the Ogg file. Files once
 * found stay in a map for the whole run, and each Sound points into it. Calls to Find share that
 * map without a lock, so they must not overlap.
 */
#include "engine/audio/sound.h"

#include <fmt/core.h>

#include <fstream>
#include <map>

#include "engine/base/files.h"
#include "engine/content/field.h"

namespace quandrel {
namespace {

std::string ReadAt(std::ifstream& file, std::streamoff start, std::streamoff count) {
  std::string bytes(count, '\0');
  file.seekg(start).read(bytes.data(), count);
  return bytes;
}

uint32_t LittleEndianAt(std::string_view bytes, size_t start) {
  uint32_t number = 0;
  // Goes from the last byte to the first: 44 AC 00 00 in hex gives 0xAC44, which is 44100.
  for (size_t i = 4; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[start + i]);
  return number;
}

// The first page of an Ogg file gives the sample rate, and the last one the count of samples.
std::optional<float> OggSeconds(const std::string& path) {
  constexpr std::string_view kLastPage("OggS\0\4", 6);
  constexpr std::streamoff kRateAt = 40, kLongestPage = 65307;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = file.tellg();
  // A file that cannot be opened has a size of -1 and leaves here too.
  if (size < kRateAt + 4) return std::nullopt;

  const uint32_t rate = LittleEndianAt(ReadAt(file, kRateAt, 4), 0);
  const std::streamoff tailSize = std::min(size, kLongestPage);
  const std::string tail = ReadAt(file, size - tailSize, tailSize);
  // The search starts early enough to leave 4 bytes after the marker for the count.
  const size_t page = tail.rfind(kLastPage, tail.size() - kLastPage.size() - 4);
  if (rate == 0 || page == std::string::npos) return std::nullopt;
  // For example, 88200 samples at a rate of 44100 last 2 seconds.
  return static_cast<float>(LittleEndianAt(tail, page + kLastPage.size())) / rate;
}

}  // namespace

Sound Sound::Find(std::string_view name, std::string_view folder) {
  static std::map<std::string, File> files;
  Sound sound;
  for (std::string_view place : {folder, std::string_view("sound"), std::string_view("music")}) {
    const std::string path = ContentFile(fmt::format("{}/{}.ogg", place, name));
    auto known = files.find(path);
    if (known == files.end()) {
      const std::optional<float> seconds = OggSeconds(path);
      // A miss is not remembered, so the file is looked for again next time.
      if (!seconds) continue;
      known = files.emplace(path, File{std::string(name), path, *seconds}).first;
    }
    sound._file = &known->second;
    break;
  }
  return sound;
}

void ReadValue(const FieldSource& source, Sound& value) {
  value = source.text.empty() ? Sound() : Sound::Find(source.text, source.folder);
  if (!value && !source.text.empty()) {
    throw FieldError(fmt::format("there is no sound '{}'", source.text));
  }
}

}  // namespace quandrel
