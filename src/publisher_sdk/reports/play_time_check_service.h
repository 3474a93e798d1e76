#pragma once

#include <cstdint>
#include <string>

namespace quandrel::publisher {

// Times the play between one stop and the next, and reports it at each stop. The report is posted
// once, and is lost if that fails.
class PlayTimeCheckService {
 public:
  static void Init();

  static std::string SessionUid();  // one for the whole run
  static int64_t SessionStartTime();
  static int64_t CurrentSessionTime();  // seconds since the start or the last continue
  static int64_t SessionsSum();         // all seconds played on this device

 private:
  static void SaveTotalTime();
};

}  // namespace quandrel::publisher
