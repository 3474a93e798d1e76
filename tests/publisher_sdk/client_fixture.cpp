/*
 * Builds and tears down a whole app around the client: platform, clock, engine, then client. Tests
 * step its frames and read what it sent to the server or stored on disk. The folder, the server
 * and the time in now outlive Quit, so a restart finds the same installation.
 */
#include "publisher_sdk/client_fixture.h"

#include <cstdlib>
#include <ctime>

#include "engine/base/files.h"
#include "publisher_sdk/concurrency/worker_pool.h"

namespace quandrel::publisher {

ClientTest::ClientTest() {
  // POSIX counts offsets westward, so -7 means seven hours east.
  setenv("TZ", "<+07>-7", 1);
  tzset();
  for (const std::string& path : {kSinglePath, "/fake" + kSinglePath}) {
    server.SetReply(path, {.body = "Request processed successfully.\r\n"});
  }
}

void ClientTest::Launch() {
  _platform.emplace(PlatformOptions{.dataDir = folder.Path(), .locale = "en_US"});
  // Set before the client is made, so that it never sees the machine's own time.
  Clock::Set(now);
  _engine.emplace();
  _client.emplace(options);
}

void ClientTest::RunHooks() {
  _client->BeforeSplash();
  _client->BeforeFirstScene();
  _client->AfterFirstScene();
}

void ClientTest::Start() {
  Launch();
  RunHooks();
  Settle();
}

void ClientTest::Quit() {
  if (_engine) Engine::NotifyQuit();
  // The reverse of the order in Launch. Calling Quit again, as the destructor does, finds the
  // optionals empty.
  _client.reset();
  _engine.reset();
  _platform.reset();
}

void ClientTest::Restart(std::chrono::milliseconds later) {
  Quit();
  now += later;
  Start();
}

void ClientTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) _engine->Step(1 / 60.f);
}

void ClientTest::StepUntil(const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    // A failed assertion leaves only this function, so the calling test goes on.
    ASSERT_LT(frame, 20'000);
    Step();
    std::this_thread::sleep_for(1ms);
  }
}

void ClientTest::Settle() {
  // One frame is not enough, as finished work can queue more for a later frame.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    ASSERT_TRUE(WorkerPool::Instance().WaitUntilIdle(20s));
  }
}

void ClientTest::Pass(std::chrono::milliseconds time) {
  // The clock jumps once by the whole time, not frame by frame.
  Clock::Set(now += time);
  Settle();
}

void ClientTest::Configure(const json& configs) {
  server.SetReply(kConfigPath, {.body = json{{"configs", configs}}.dump()});
}

std::vector<json> ClientTest::LastBatch(const std::string& event, const std::string& path) const {
  std::vector<json> messages;
  const auto requests = server.RequestsTo(path);
  // There are three layers: an array of strings, each the text of an envelope, whose data is JSON
  // text again. With no request yet, at() throws.
  for (const json& text : json::parse(requests.at(requests.size() - 1).body)) {
    const json envelope = json::parse(text.get<std::string>());
    if (event.empty() || envelope["event"] == event) messages.push_back(MessageIn(envelope));
  }
  return messages;
}

json ClientTest::Stored(const std::string& key) const {
  return json::parse(json::parse(ReadFile(DataFile()).value()).at(key).get<std::string>());
}

json MessageIn(const json& envelope) { return json::parse(envelope.at("data").get<std::string>()); }

json Column(const std::vector<json>& objects, const std::string& key) {
  // An object without the key adds a null, so positions still match the objects.
  json column = json::array();
  for (const json& object : objects) column.push_back(object.value(key, json()));
  return column;
}

}  // namespace quandrel::publisher
