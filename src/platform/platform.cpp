#include "platform/platform.h"

#include <SDL.h>

#include <csignal>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/preferences.h"

namespace quandrel {
namespace {

std::string dataFolder;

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

  dataFolder = options.dataDir.empty() ? UsersDataFolder() : options.dataDir;
  Preferences::Open(dataFolder);
  Device::Open(dataFolder, options);
  Haptics::Open(options.vibrate);
}

Platform::~Platform() {
  Haptics::Close();
  Device::Close();
  Preferences::Close();
  Clock::Release();
  dataFolder.clear();
}

const std::string& Platform::DataFolder() { return dataFolder; }

}  // namespace quandrel
