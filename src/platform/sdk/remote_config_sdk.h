#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "platform/clock.h"

namespace quandrel {

// Texts by key, kept on a server. What is fetched counts only once it has been activated.
class RemoteConfigSdk {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  enum class Cache { Allow, Ignore };
  enum class TaskEnd { Completed, Failed, Canceled };
  enum class FetchStatus { Pending, Success, Error, Throttled };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    Clock::TimePoint fetchTime;
    Clock::TimePoint throttledUntil;
  };

  virtual ~RemoteConfigSdk() = default;

  virtual void Fetch(Cache cache, std::function<void(TaskEnd)> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(Action done) = 0;
  virtual const Values& ActiveValues() const = 0;

  // The server's values changed, and the new ones have been fetched unless there is an error.
  Event<const std::optional<std::string>&> onUpdate;
};

}  // namespace quandrel
