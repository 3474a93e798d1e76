#pragma once

#include <stdexcept>
#include <string>

namespace quandrel {

// Where the device's answer to "is there a connection?" comes from.
enum class Connection {
  Assumed,   // always yes: the game's own services are local, and runs must repeat
  Measured,  // this machine's routes
  None,      // always no, to play offline
};

struct PlatformOptions {
  std::string dataDir;     // empty: the user's own data folder
  std::string locale;      // such as "es_MX"; empty: the user's own
  bool openLinks = false;  // otherwise links are only recorded
  bool vibrate = false;    // otherwise no haptic device is looked for
  Connection connection = Connection::Assumed;
};

// Another run of the game holds the data folder.
struct DataFolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One run of the game on this device. While it lives, Preferences, Device, Clock and Haptics
// answer for its data folder; destroying it and making another is a restart. Without one they
// still work, from defaults and in memory.
class Platform {
 public:
  // Throws DataFolderInUse, having written nothing, while another Platform holds the folder.
  explicit Platform(const PlatformOptions& options);
  ~Platform();  // saves the preferences
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Where the game keeps its files. Empty while there is no Platform.
  static const std::string& DataFolder();
};

}  // namespace quandrel
