#pragma once

#include "publisher_sdk/config/z_config_repo.h"

namespace quandrel::publisher {

// The question to the configuration service, built from what the client knows now.
class ConfigRequest {
 public:
  ConfigRequest();
  // Blocks. Throws unless the answer is a configuration.
  ConfigResponse Connect() const;

 private:
  Json _body;
};

}  // namespace quandrel::publisher
