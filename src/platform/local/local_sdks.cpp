/*
 * Chooses the files behind the local services: where remote values are read from and where the log
 * goes.
 */
#include "platform/local/local_sdks.h"

#include "engine/base/files.h"
#include "platform/platform.h"

namespace quandrel {

LocalSdks::LocalSdks(LocalSdkOptions options)
    : _agency(_host, std::move(options.promoter)),
      _remoteConfig(_host, options.remoteValuesFile.empty()
                               ? ContentFile("services/remote_values.json")
                               : std::move(options.remoteValuesFile)) {}

std::string LocalSdks::LogPath() {
  // ServiceLog keeps nothing for an empty path, whereas "/services.jsonl" alone would name a file
  // at the root.
  return Platform::DataFolder().empty() ? "" : Platform::DataFolder() + "/services.jsonl";
}

}  // namespace quandrel
