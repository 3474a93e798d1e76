#pragma once

#include <chrono>

#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

// A level started, passed, failed or skipped.
class ZLevelLog : public BaseZorvinLog {
 public:
  ZLevelLog(int currentLevel, std::string difficulty, LevelStatus status,
            std::chrono::duration<double> duration, std::optional<int> wave = {});
  explicit ZLevelLog(Blank) {}

  std::string Event() const override { return kEvent; }
  // Marks a result after the first pass as a replay, and counts starts and failures.
  void Send() override;
  std::string LevelId() const;

  int currentLevel = 0;
  std::string difficulty;
  LevelStatus status = LevelStatus::Fail;
  int duration = 0;  // seconds
  int failCount = 0;
  int playCount = 0;
  std::optional<int> wave;

 private:
  static constexpr const char* kEvent = "z_sdk_level_data";
  LogFields OwnFields() override;
  void NotePassOrReplay();
};

}  // namespace quandrel::publisher
