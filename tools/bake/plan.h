#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/hash.h"

namespace quandrel::bake {

// How to make one baked file.
struct Job {
  std::string output;  // a content path
  Hash key;            // of all that the bytes depend on, a version of the recipe included
  // Runs on any thread, and only if the key has changed. It throws to report an error, and wraps
  // slow work in Cached().
  std::function<std::string()> make;
};

struct BakeReport {
  int made = 0;
  int removed = 0;
  std::vector<std::string> errors;
};

// Every file that the baked folder should hold.
class Plan {
 public:
  void Add(Job job);
  void AddFile(std::string output, std::string bytes);
  // Runs a step of planning. If it throws, the error is reported and the rest is still baked.
  void Try(const std::function<void()>& step);

  // Brings `folder` up to date, and removes what an earlier run made that is no longer planned.
  BakeReport Run(const std::string& folder) const;

 private:
  std::map<std::string, Job> _jobs;
  std::vector<std::string> _errors;
};

}  // namespace quandrel::bake
