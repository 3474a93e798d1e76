#pragma once

#include <memory>
#include <string>

#include "platform/http_client.h"
#include "publisher_sdk/concurrency/z_singleton.h"

namespace quandrel::publisher {

// What the Client was started with. It is filled in before any worker exists and only read after.
// With no Client it stays empty: nothing is sent and no file is touched.
struct ClientContext : ZSingleton<ClientContext> {
  bool running = false;
  std::string persistentDataPath;
  std::string analyticsUrl;
  std::string configUrl;
  std::unique_ptr<HttpClient> http;  // none unless one of the two addresses was given
};

}  // namespace quandrel::publisher
