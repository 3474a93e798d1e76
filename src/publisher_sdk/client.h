#pragma once

#include <string>

namespace quandrel::publisher {

struct ClientOptions {
  // Base addresses of the publisher's two services. With neither, no connection is ever opened.
  std::string analyticsUrl;
  std::string configUrl;
};

// One run of the publisher's client. Make it on the main thread, after the Platform and the Engine,
// and call its three hooks in order; the rest it does by itself. See docs/publisher.md.
class Client {
 public:
  explicit Client(const ClientOptions& options = {});
  // Saves, gives the last reports a second, aborts what is still under way and joins every thread.
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  void BeforeSplash();  // once the screen's facts are known
  void BeforeFirstScene();
  void AfterFirstScene();
};

}  // namespace quandrel::publisher
