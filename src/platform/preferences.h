#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quandrel {

// The player's settings and progress by key, kept in preferences.json in the data folder.
// A key that is missing or holds another type reads as the fallback. Main thread only.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // Whether the key is there, whatever its value, even null.
  static bool HasKey(std::string_view key);
  // The value as JSON text, whatever its type.
  static std::optional<std::string> GetJson(std::string_view key);
  // The text under the key in the copy that the last save set aside, as it was at the start.
  static std::optional<std::string> GetPreviousString(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Asks for the store to be written at the end of this frame. Cheap: call it after every change.
  static void Save();
  // Makes the one write for all the saves since the last call. The app calls it once a frame.
  // A write that fails is a warning, and is tried again at the next save and at quit.
  static void Flush();

 private:
  friend class Platform;
  static void Open(const std::string& folder);
  static void Close();
};

}  // namespace quandrel
