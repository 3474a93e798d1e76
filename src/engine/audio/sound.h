#pragma once

#include <string>
#include <string_view>

namespace quandrel {

struct FieldSource;

// A baked effect or tune. Cheap to copy. The empty sound has no length and plays nothing.
class Sound {
 public:
  // Looks in the content folder `folder`, then among the shared effects, then among the music.
  // Empty if there is none of that name.
  static Sound Find(std::string_view name, std::string_view folder = "");

  explicit operator bool() const { return _file != nullptr; }
  bool operator==(const Sound&) const = default;

  std::string_view Name() const { return _file ? _file->name : std::string_view(); }
  // In seconds. Known without decoding anything.
  float Length() const { return _file ? _file->seconds : 0; }
  const char* FilePath() const { return _file ? _file->path.c_str() : ""; }

 private:
  struct File {
    std::string name;
    std::string path;
    float seconds;
  };

  const File* _file = nullptr;
};

// A sound's name, or nothing for the empty sound.
void ReadValue(const FieldSource& source, Sound& value);

}  // namespace quandrel
