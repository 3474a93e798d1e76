/*
 * Writes messages and caught exceptions to the engine log, wrapped in a colour tag that the
 * derived logger supplies. The static calls reach the virtual GetColor through T's single
 * instance, so a logger passes itself as T and overrides GetColor if it wants a colour.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "publisher_sdk/concurrency/z_singleton.h"

namespace quandrel::publisher {

// A log whose lines carry the colour of the logger T.
template <class T>
class ZorvinLog : public ZSingleton<T> {
 public:
  virtual ~ZorvinLog() = default;
  virtual std::string_view GetColor() const { return {}; }

  static void Info(std::string_view message) { Log(LogSeverity::Debug, Marked(message)); }

  static void Warning(const std::exception& failure) {
    if (!IsWrapper(failure)) Log(LogSeverity::Warning, Marked(failure.what()));
  }

  static void Error(const std::exception& failure) {
    if (!IsWrapper(failure)) Log(LogSeverity::Error, Colored(failure.what()));
  }

 private:
  // std::throw_with_nested adds nested_exception as a second base, which this cast finds. Warning
  // and Error write no line for such a failure.
  static bool IsWrapper(const std::exception& failure) {
    return dynamic_cast<const std::nested_exception*>(&failure) != nullptr;
  }

  static std::string Colored(std::string_view text) {
    return fmt::format("<color={0}> {1} </color>", T::Instance().GetColor(), text);
  }

  static std::string Marked(std::string_view text) {
    // With no colour the text goes out bare, not inside an empty tag.
    return T::Instance().GetColor().empty() ? std::string(text) : Colored(text);
  }
};

class CoreLogger : public ZorvinLog<CoreLogger> {
 public:
  std::string_view GetColor() const override { return "#ecbd77"; }
};

}  // namespace quandrel::publisher
