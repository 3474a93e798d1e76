#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quandrel {

struct PlatformOptions;

struct DeviceFacts {
  std::string appName = "Quandrel";
  std::string appIdentifier = "com.quandrel.game";
  std::string appVersion;

  std::string name;
  std::string model = "PC";
  std::string type = "Desktop";
  std::string os;
  std::string cpu;
  std::string locale = "en_US";
  std::string language = "English";  // the locale's language, named in English, or "Unknown"

  // Whoever opens the window fills these in.
  int screenWidth = 540;
  int screenHeight = 960;
  float dpi = 160;
  std::string gpu = "None";
  std::string graphicsApi = "OpenGLES3";

  std::string secureId;                      // random, made once and kept in the data folder
  std::optional<std::string> advertisingId;  // desktops have none
};

// What the game knows of the machine it runs on. Main thread only, but for IsReachable.
class Device {
 public:
  static const DeviceFacts& Facts();
  static DeviceFacts& EditFacts();  // for the window's owner and for tests
  static const std::string& AppVersion();
  static const std::string& AppIdentifier() { return Facts().appIdentifier; }

  // As the platform's options say: yes, no, or whether the machine has a route off it, looked at
  // at most once a second. Any thread may ask.
  static bool IsReachable();
  // From now on, always this answer.
  static void SetReachable(bool reachable);

  // Hands an https, market or mailto link to the desktop. Any other is refused with a warning.
  static bool OpenUrl(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();

 private:
  friend class Platform;
  static void Open(const std::string& dataFolder, const PlatformOptions& options);
  static void Close();
};

}  // namespace quandrel
