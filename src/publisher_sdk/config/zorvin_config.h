#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "publisher_sdk/concurrency/z_event.h"
#include "publisher_sdk/host/exec_state.h"

namespace quandrel::publisher {

struct ConfigResponse;

// Fills a typed configuration's fields. A name without a value leaves its field alone; a value that
// can't be converted throws.
class ConfigValues {
 public:
  explicit ConfigValues(const ConfigResponse& response) : _response(response) {}

  void Read(const char* name, bool& field) const;
  void Read(const char* name, int& field) const;
  void Read(const char* name, std::string& field) const;

 private:
  const ConfigResponse& _response;
};

// The publisher's remote configuration. A typed view of it is a struct whose initial values are the
// defaults, with a `void Read(const ConfigValues&)`. Any thread.
class ZorvinConfig {
 public:
  // The same object until a fresh configuration arrives; one obtained earlier keeps its values.
  template <class T>
  static std::shared_ptr<const T> Instance() {
    return std::static_pointer_cast<const T>(Cached(typeid(T), CreateInstance<T>));
  }

  static std::optional<std::string> RunningAbTesting();
  static std::string AbTestingString();

  // Asks the service. It blocks, and a failure leaves the stored configuration in force.
  static void Fetch();
  static ExecState UpdateFromNet();
  static ZEvent& OnUpdateFromNet();  // on the main thread, after a successful fetch

 private:
  using Untyped = std::shared_ptr<const void>;

  template <class T>
  static Untyped CreateInstance() {
    T config;
    const bool complete = TryRead([&](const ConfigValues& values) { config.Read(values); });
    return std::make_shared<T>(complete ? std::move(config) : T());
  }

  static Untyped Cached(std::type_index type, Untyped (*create)());
  static bool TryRead(const std::function<void(const ConfigValues&)>& read);
};

}  // namespace quandrel::publisher
