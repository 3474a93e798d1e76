#pragma once

namespace quandrel::publisher {

// Counts the days on which the app was started, and reports the first start of each.
class RetentionCheckService {
 public:
  static void Init();

  static int Retention();          // whole days since the first login
  static bool RetentionChanged();  // whether the last start was before today

 private:
  static void Refresh();
};

}  // namespace quandrel::publisher
