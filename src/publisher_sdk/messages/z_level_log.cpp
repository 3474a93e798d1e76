/*
 * Builds the report of a level attempt and does its counting in Send, not at construction, so each
 * Send counts again. Send first settles whether this is a replay, then updates the counts and
 * queues the message. The counts change even with no Client running, since that test is in
 * PlainLog::Send.
 */
#include "publisher_sdk/messages/z_level_log.h"

#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/repos/z_player_info_repo.h"

namespace quandrel::publisher {

ZLevelLog::ZLevelLog(int currentLevel, std::string difficulty, LevelStatus status,
                     std::chrono::duration<double> duration, std::optional<int> wave)
    : BaseZorvinLog(kEvent),
      currentLevel(std::max(currentLevel, 0)),
      difficulty(std::move(difficulty)),
      status(status),
      duration(static_cast<int>(duration.count())),
      wave(wave) {}

std::string ZLevelLog::LevelId() const {
  // Level 7 on "hard" gives "7_Difficulty_hard", so each difficulty has its own counts and its own
  // first pass.
  return fmt::format("{}_Difficulty_{}", currentLevel, difficulty);
}

void ZLevelLog::Send() {
  NotePassOrReplay();
  // Read again because the constructor took it before NotePassOrReplay could record a first pass.
  level = ZPlayerInfoRepo::MaxPassedLevel();
  const bool failed = status == LevelStatus::Fail || status == LevelStatus::ReplayFail;
  ZDataPool& pool = ZDataPool::Instance();
  // Adding 0 fetches the count without changing it: after 2 fails a Start reports 2, and another
  // fail reports 3.
  failCount = pool.Add("Fail_Count_Level_" + LevelId(), failed ? 1 : 0);
  playCount = pool.Add("Play_Count_Level_" + LevelId(), status == LevelStatus::Start ? 1 : 0);
  PlainLog::Send();
}

void ZLevelLog::NotePassOrReplay() {
  ZDataPool& pool = ZDataPool::Instance();
  const std::string passedKey = "HasPassedLevel_" + LevelId();
  // Held to the end of the method, so that two passes at once can't both find the key missing and
  // count as the first.
  const auto held = pool.Lock(passedKey);
  if (pool.Get<int64_t>(passedKey)) {
    if (status == LevelStatus::Fail) status = LevelStatus::ReplayFail;
    if (status == LevelStatus::Pass) status = LevelStatus::ReplayPass;
  } else if (status == LevelStatus::Pass) {
    ZPlayerInfoRepo::SetMaxPassedLevel(currentLevel);
    pool.Save(passedKey, ZTime::CurrentTimeSec());
  }
}

LogFields ZLevelLog::OwnFields() {
  return {{"currentLevel$", &currentLevel}, {"difficulty$", &difficulty}, {"status$", &status},
          {"duration", &duration},          {"failCount", &failCount},    {"playCount", &playCount},
          {"wave", &wave, kRemoveIfNull}};
}

}  // namespace quandrel::publisher
