#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/temporary_folder.h"
#include "publisher_sdk/client.h"
#include "publisher_sdk/test_server.h"
#include "support/engine_test.h"

namespace quandrel::publisher {

using nlohmann::json;
using namespace std::chrono_literals;

inline const std::string kSinglePath = "/event-log-v2";
inline const std::string kBatchPath = "/batch/event-log-v2";
inline const std::string kConfigPath = "/vorngateway/abtestingservice/sdk-request/get-config";

// An installation of the app, with the client talking to a real server. The wall clock stands
// still, at 2024-03-05 14:07:09 seven hours east of UTC, until a test moves it.
class ClientTest : public testing::Test {
 protected:
  ClientTest();
  ~ClientTest() override { Quit(); }

  void Launch();  // the platform, the engine and the client, before any of its hooks
  void Start();   // those, then the hooks and the start-up chain
  void RunHooks();
  void Quit();
  void Restart(std::chrono::milliseconds later = 0s);

  void Step(int frames = 1);
  void StepUntil(const std::function<bool()>& condition);
  // Runs frames, letting the workers finish after each, until all that is due has happened.
  void Settle();
  void Pass(std::chrono::milliseconds time);

  void Configure(const json& configs);
  // The messages of the newest batch, out of their envelopes; only one event's if it is named.
  std::vector<json> LastBatch(const std::string& event = {},
                              const std::string& path = kBatchPath) const;
  size_t BatchCount() const { return server.RequestsTo(kBatchPath).size(); }

  std::string DataFile() const { return folder.Path() + "/data/Sdk/Data.txt"; }
  json Stored(const std::string& key) const;

  ErrorTrap errors;
  TemporaryFolder folder;
  TestServer server;
  ClientOptions options{server.Url(), server.Url() + "/"};
  Clock::TimePoint now{1'709'622'429'000ms};

 private:
  std::optional<Platform> _platform;
  std::optional<Engine> _engine;
  std::optional<Client> _client;
};

json MessageIn(const json& envelope);
// The value that each of the objects has under the key.
json Column(const std::vector<json>& objects, const std::string& key);

// Matches an object that has at least these members.
MATCHER_P(HasMembers, members, "has " + std::string(members)) {
  json merged = arg;
  merged.update(json::parse(members));
  return merged == arg;
}

}  // namespace quandrel::publisher
