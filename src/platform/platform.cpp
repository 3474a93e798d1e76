#include "platform/platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/preferences.h"

namespace quandrel {
namespace {

std::string dataFolder;
int folderLock = -1;

// One game to a data folder: a second would write its own, older progress over the first's. The
// lock goes with the process, however it ends.
void LockDataFolder(const std::string& folder) {
  std::error_code ignored;  // a folder that can't be made is played from memory
  std::filesystem::create_directories(folder, ignored);
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    close(file);
    throw DataFolderInUse(fmt::format("another copy of the game is using {}", folder));
  }
  folderLock = file;
}

void UnlockDataFolder() {
  if (folderLock >= 0) close(folderLock);
  folderLock = -1;
}

std::string UsersDataFolder() {
  char* path = SDL_GetPrefPath("", "quandrel");
  if (path == nullptr) {
    LogWarning("no user data folder ({}): using ./quandrel-data", SDL_GetError());
    return "quandrel-data";
  }
  std::string folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace

Platform::Platform(const PlatformOptions& options) {
  if (!dataFolder.empty()) throw std::logic_error("there is already a Platform");
  // A full quota or a closed socket should fail the write, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  const std::string folder = options.dataDir.empty() ? UsersDataFolder() : options.dataDir;
  LockDataFolder(folder);
  dataFolder = folder;
  Preferences::Open(dataFolder);
  Device::Open(dataFolder, options);
  Haptics::Open(options.vibrate);
}

Platform::~Platform() {
  Haptics::Close();
  Device::Close();
  Preferences::Close();
  Clock::Release();
  UnlockDataFolder();
  dataFolder.clear();
}

const std::string& Platform::DataFolder() { return dataFolder; }

}  // namespace quandrel
