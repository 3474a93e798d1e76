#include "publisher_sdk/actions/sequences.h"
#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/host/z_game_obj.h"

namespace quandrel::publisher {
namespace {

class SequenceTest : public ClientTest {
 protected:
  // Writes a letter a step, and fails at '!'.
  Steps Write(std::string letters) {
    for (const char letter : letters) {
      if (letter == '!') throw ZSdkException("broke");
      written += letter;
      co_yield letter;
    }
  }

  Steps Around(Steps inner) {
    written += '(';
    co_yield std::move(inner);
    written += ')';
  }

  std::shared_ptr<Sequence> Writer(std::string letters) {
    return std::make_shared<SeqWrap<char>>(Write(std::move(letters)));
  }

  static void Finish(Enumerator& steps) {
    while (steps.Advance()) continue;
  }

  std::string written;
};

TEST_F(SequenceTest, AFailureStopsAPlainSequenceUntilItIsContinued) {
  SequenceWrap sequence(Around(Write("a!b")));
  Finish(sequence);
  EXPECT_EQ(written, "(a");
  EXPECT_EQ(MessageOf(sequence.Exception()), "Sequence stopped on request");
  EXPECT_TRUE(sequence.TryContinue());
  Finish(sequence);
  sequence.Cancel();
  EXPECT_EQ(written, "(a)");
  EXPECT_FALSE(sequence.Failed());
}

TEST_F(SequenceTest, WithADropOutHandlerOnlyTheFailedStepsEnd) {
  SequenceWrap sequence(Around(Write("a!b")), [&](auto failure) { written += MessageOf(failure); });
  Finish(sequence);
  EXPECT_EQ(written, "(abroke)");
  EXPECT_FALSE(sequence.Failed());
}

TEST_F(SequenceTest, AChainRunsInOrderAndReportsAFailure) {
  ChainSequence chain(
      {std::make_shared<SequenceWrap>(Around(Write("ab"))), Writer("c!"), Writer("d")});
  Finish(chain);
  EXPECT_EQ(written, "(ab)c");
  EXPECT_TRUE(chain.Failed());
}

TEST_F(SequenceTest, AMultiSequenceInterleavesUntilAFailureOrTheFirstEnd) {
  MultiSequence failing({Writer("abcd"), Writer("12!")});
  Finish(failing);
  EXPECT_EQ(std::exchange(written, ""), "a1b2c");
  EXPECT_TRUE(failing.Failed());

  const auto slow = Writer("abcdef");
  MultiSequence race({slow, std::make_shared<WaitForFrame>(3)});
  Steps untilOne = race.WaitOne();
  Finish(untilOne);
  EXPECT_EQ(written, "abcd");
  EXPECT_TRUE(slow->Failed());
}

TEST_F(SequenceTest, AnEngineWaitHoldsTheSequence) {
  Launch();
  const auto wait = []() -> Steps { co_yield WaitInstruction::For(Seconds(1)); };
  ZGameObj::Instance().StartSequence(std::make_shared<SequenceWrap>(Around(wait())));
  Step(55);
  EXPECT_EQ(written, "(");
  Step(15);
  EXPECT_EQ(written, "()");
}

}  // namespace

}  // namespace quandrel::publisher
