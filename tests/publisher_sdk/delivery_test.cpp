/*
 * Follows messages from Send through the queue to the server, and checks that they are neither
 * lost nor repeated when answers fail, hang or arrive late. Amounts serve as message names: Send
 * makes a run of them, and the tests compare the amounts in the last batch or in the stored queue
 * with an expected Range. A batch leaves every fifteen seconds if there is something to send, and
 * its messages stay queued until an answer accepts them. Time is moved by hand, so the tests don't
 * wait out the intervals.
 */
#include <filesystem>
#include <fstream>

#include "engine/base/files.h"
#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/messages/z_resource_log.h"

namespace quandrel::publisher {
namespace {

class Delivery : public ClientTest {
 protected:
  // Messages that are told apart by their amounts.
  static void Send(int first, int last) {
    for (int amount = first; amount <= last; ++amount) {
      ZResourceLog(FlowType::Sink, "item", "Hint", "id", amount).Send();
    }
  }

  // Both ends are included, as in Send, so Range(0, 0) is a list holding one zero.
  static json Range(int first, int last) {
    json amounts = json::array();
    for (int amount = first; amount <= last; ++amount) amounts.push_back(amount);
    return amounts;
  }

  json LastAmounts() const { return Column(LastBatch("z_sdk_resource_data"), "amount"); }
  json StoredAmounts() const { return Column(Stored("Request_Queue"), "amount"); }

  // Returns with a batch received by the server but unanswered. The count is read before the clock
  // moves, since otherwise the new batch could already be in it and the wait would not end.
  void HangTheNextBatch() {
    server.SetReply(kBatchPath, {.hang = true});
    const size_t before = BatchCount();
    Clock::Set(now += 15s);
    StepUntil([&] { return BatchCount() > before; });
  }
};

TEST_F(Delivery, TheFirstBatchGoesAtOnceAndTheRestEveryFifteenSeconds) {
  Start();
  EXPECT_EQ(LastBatch("z_sdk_retention_data").size(), 1);
  Send(1, 3);
  Pass(14'999ms);
  EXPECT_EQ(BatchCount(), 1);
  Pass(1ms);
  EXPECT_EQ(LastAmounts(), Range(1, 3));
  Pass(15s);
  // Nothing was queued in the second interval, so no empty batch was sent.
  EXPECT_EQ(BatchCount(), 2);
}

TEST_F(Delivery, ABatchStaysUntilItGetsANonEmptySuccess) {
  Start();
  int sent = 0;
  // The first three replies fail or are empty, so the batches grow as [1], [1,2], [1,2,3]. The
  // fourth carries all four and is accepted for having a body, although that body is not JSON.
  for (const TestServer::Reply& reply :
       {TestServer::Reply{500, "x"}, {200, ""}, {204, ""}, {200, "<html>\xff garbage"}}) {
    server.SetReply(kBatchPath, reply);
    ++sent;
    Send(sent, sent);
    Pass(15s);
    EXPECT_EQ(LastAmounts(), Range(1, sent));
  }
  Pass(15s);
  // One batch from the start and four from the loop; a sixth would mean the accepted messages went
  // out again.
  EXPECT_EQ(BatchCount(), 5);
}

TEST_F(Delivery, RejectionsAreLoggedAndNotSentAgain) {
  server.SetReply(kBatchPath,
                  {.body = R"({"errors":[{"exception":"why","data":"a"},{"data":"b"}]})"});
  // The line feed and the two-byte control character U+0085 must be gone from the logged line,
  // which reads "No.".
  server.SetReply(kSinglePath, {.body = "N\no\xc2\x85."});
  Start();
  Pass(15s);
  Quit();
  EXPECT_EQ(BatchCount(), 1);
  EXPECT_THAT(
      errors.Take(),
      testing::ElementsAre("a has been sent failed with the response of: why",
                           "b has been sent failed with the response of: ",
                           "z_sdk_session_data has been sent failed with the response of: No."));
}

TEST_F(Delivery, AnAnswerRemovesOnlyItsOwnMessages) {
  Start();
  Send(1, 100);
  HangTheNextBatch();
  Send(101, 150);  // which pushes out 1 to 49
  // The queue now holds 50 to 150, and the late answer is for 1 to 100. Removing by count would
  // take a hundred from the front and leave only 150; removing by identity leaves 101 to 150.
  server.SetReply(kBatchPath, {});
  Settle();
  Pass(15s);
  EXPECT_EQ(LastAmounts(), Range(101, 150));
}

TEST_F(Delivery, ABatchAnsweredWhileStoppedIsNotSentTwice) {
  Start();
  Send(1, 2);
  HangTheNextBatch();
  Send(3, 3);
  Engine::NotifyFocus(false);
  // The unanswered 1 and 2 are saved too, because the client may not live to hear the answer.
  EXPECT_EQ(StoredAmounts(), Range(1, 3));
  server.SetReply(kBatchPath, {});
  Settle();
  Send(4, 4);
  Engine::NotifyFocus(true);
  Pass(15s);
  // The answer came after the save, so the messages in memory must win: reading the file again
  // would bring 1 and 2 back.
  EXPECT_EQ(LastAmounts(), Range(3, 4));
}

TEST_F(Delivery, AServerThatNeverAnswersHoldsUpNeitherFramesNorQuitAndLosesNothing) {
  for (const auto& path : {kConfigPath, kBatchPath, kSinglePath})
    server.SetReply(path, {.hang = true});
  Launch();
  RunHooks();
  Send(1, 3);
  StepUntil([&] { return server.RequestCount() == 2; });
  // Frames must keep running while both requests hang.
  Step(100);
  const auto began = std::chrono::steady_clock::now();
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 20s) << "waited for a time-out";
  const std::string unansweredBody = server.RequestsTo(kBatchPath).back().body;

  for (const auto& path : {kConfigPath, kBatchPath, kSinglePath}) {
    server.SetReply(path, {.body = "Request processed successfully."});
  }
  Restart(1h);
  Send(4, 4);
  Settle();
  EXPECT_EQ(LastAmounts(), Range(1, 4));
  EXPECT_EQ(Column(LastBatch(), "apiId"), Range(0, 3));
  // Dropping the closing bracket leaves a prefix, so the resent messages must match the first
  // attempt byte for byte, with new ones added after them.
  EXPECT_THAT(server.RequestsTo(kBatchPath).back().body,
              testing::StartsWith(unansweredBody.substr(0, unansweredBody.size() - 1)));
}

TEST_F(Delivery, AQuitWhileStoppedSavesWhatCameSinceWithNoSecondReport) {
  Start();
  Send(1, 2);
  Engine::NotifyFocus(false);
  Engine::NotifyPause(true);
  Send(3, 3);
  Quit();
  EXPECT_EQ(StoredAmounts(), Range(1, 3));
  // Losing focus, pausing and quitting make one stop, so one session report, while message 3 is
  // still saved.
  EXPECT_EQ(server.RequestsTo(kSinglePath).size(), 1);
}

TEST_F(Delivery, WithNoAddressesNothingConnectsAndTheQueueKeepsItsNewest101) {
  Configure(
      {{"zCoreAnalyticTesting", true}, {"zCoreAnalyticTestingBatchUrl", server.Url() + "/test"}});
  Start();
  Quit();
  const size_t requests = server.RequestCount();

  // The first run stored a configuration with a test address. With the client's own addresses
  // cleared, even that one must not be used.
  options = {};
  Start();
  Send(1, 105);
  Pass(15s);
  Engine::NotifyFocus(false);
  // 5 to 105 is 101 messages; sending 106 to 110 then drops the five oldest.
  EXPECT_EQ(StoredAmounts(), Range(5, 105));
  Send(106, 110);
  Quit();
  EXPECT_EQ(StoredAmounts(), Range(10, 110));
  EXPECT_EQ(server.RequestCount(), requests);
}

TEST_F(Delivery, AContinueDoesNotTakeTheQueuePastItsBound) {
  Start();
  Send(1, 80);
  Engine::NotifyFocus(false);
  Send(81, 160);
  Engine::NotifyFocus(true);
  Pass(15s);
  // 80 messages from before the stop and 80 from during it make 160, so the oldest 59 go.
  EXPECT_EQ(LastAmounts(), Range(60, 160));
}

TEST_F(Delivery, AStoredTypeChoosesOnlyAMessageClass) {
  Start();
  Send(1, 4);
  Quit();
  json queue = Stored("Request_Queue");
  // Of four stored messages the first gets a type that is no message and the third an unknown
  // flow, and a bare number is added. Those are dropped one by one, and 2 and 4 still go out.
  queue[0]["$type"] = "FileGetRequest";
  queue[2]["flowType"] = "Sideways";
  queue.push_back(7);
  std::ofstream(DataFile()) << json{{"Request_Queue", queue.dump()}};
  Start();
  EXPECT_EQ(LastAmounts(), json({2, 4}));
}

TEST_F(Delivery, AQueueThatCannotBeReadIsKeptAsideInTheFile) {
  Start();
  Send(1, 4);
  Quit();
  const std::string text = json::parse(*ReadFile(DataFile())).at("Request_Queue");
  const std::string cut = text.substr(0, text.size() - 1);
  // The usual name for the copy is already taken, so the new one must go under "_2" and not
  // overwrite the older.
  std::ofstream(DataFile()) << json{{"Request_Queue", cut}, {"Request_Queue_unreadable", "x"}};
  Start();
  Quit();
  const json file = json::parse(*ReadFile(DataFile()));
  EXPECT_EQ(file.at("Request_Queue_unreadable_2"), cut);
  EXPECT_EQ(file.at("Request_Queue_unreadable"), "x");
}

TEST_F(Delivery, TheRemoteSwitchDiscardsMessagesUnsent) {
  Configure({{"zCoreAnalyticShouldNotSendLogToServer", "True"}});
  Start();
  Send(1, 2);
  Pass(15s);
  Quit();
  // The one request is for the configuration itself.
  EXPECT_EQ(server.RequestCount(), 1);
  EXPECT_EQ(Stored("Request_Queue"), json::array());
}

TEST_F(Delivery, TestModeSendsEverythingTwice) {
  Configure({{"zCoreAnalyticTesting", true}});
  Start();
  EXPECT_EQ(LastBatch("", "/batch/fake/event-log-v2"), LastBatch());
  Quit();
  const json envelope = json::parse(server.RequestsTo("/fake/event-log-v2").at(0).body);
  EXPECT_EQ(envelope["URL"], server.Url() + "/fake/event-log-v2");
}

TEST_F(Delivery, SendingWithNoClientLeavesNoTrace) {
  {
    const Platform platform({.dataDir = folder.Path()});
    Send(1, 2);
  }
  EXPECT_FALSE(std::filesystem::exists(DataFile()));
  Start();
  Send(3, 3);
  Pass(15s);
  // The first message numbered after the lost ones is 0, so sends without a client use up no
  // numbers.
  EXPECT_EQ(Column(LastBatch(), "apiId"), Range(0, 0));
}

}  // namespace

}  // namespace quandrel::publisher
