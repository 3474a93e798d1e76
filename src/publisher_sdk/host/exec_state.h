/*
 * Lets work start when fresh or failed, not while processing or after success.
 */
#pragma once

namespace quandrel::publisher {

enum class ExecState { NotStarted, Processing, Succeed, Failed };

constexpr bool CanStart(ExecState state) {
  return state == ExecState::NotStarted || state == ExecState::Failed;
}

}  // namespace quandrel::publisher
